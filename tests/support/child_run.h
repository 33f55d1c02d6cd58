#pragma once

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
