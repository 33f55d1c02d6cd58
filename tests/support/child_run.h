#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Runs `body` in a forked child and hands back the text it returns. Used where a test changes
// what the whole process sees (its open-file limit), or where a fault would crash or hang the
// test program: the child is killed after `timeout_seconds`.
struct ChildOutcome {
    std::string text; // what `body` returned
    int signal = 0;   // the signal that ended the child, 0 if it finished
    bool timed_out = false;
};

ChildOutcome run_in_child(const std::function<std::string()>& body, unsigned timeout_seconds);

// The same with the child's memory capped at `memory_bytes` as well: for tests that walk
// looped or deep structures of hostile files, so that a lost loop guard fails the test
// instead of hanging or exhausting the developer's machine. gtest assertions made in the
// child are not seen by the parent: return what the parent should check. (The sanitizers
// reserve terabytes of address space up front, so there only the time is limited.)
ChildOutcome run_guarded(const std::function<std::string()>& body, unsigned timeout_seconds,
                         std::size_t memory_bytes);
