/*
 * Two builds of the same interface. Elsewhere than on Windows, run_in_child forks, the child
 * writes the text of `body` into a pipe, and the parent reads it to the end, then reaps the child
 * and notes which signal, if any, ended it. run_guarded wraps `body` so that its memory limit is
 * set inside that child.
 */
#include "child_run.h"

#include <exception>

#ifdef _WIN32

// Windows has no fork: the body runs in this process, without the time and memory guard. A
// crash or a hang takes the test program with it, which the Wine run reports.
ChildOutcome run_in_child(const std::function<std::string()>& body, unsigned) {
    // An exception becomes text here as in the forked build, so a caller compares the same string
    // on both.
    try {
        return {body(), 0, false};
    } catch (const std::exception& error) {
        return {std::string("exception: ") + error.what(), 0, false};
    }
}

ChildOutcome run_guarded(const std::function<std::string()>& body, unsigned timeout_seconds,
                         std::size_t) {
    return run_in_child(body, timeout_seconds);
}

#else

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ChildOutcome run_in_child(const std::function<std::string()>& body, unsigned timeout_seconds) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {"pipe failed", 0, false};
    const pid_t child = ::fork();
    if (child < 0)
        return {"fork failed", 0, false};
    if (child == 0) {
        ::close(channel[0]);
        // The default action of SIGALRM ends the child, which the parent reports.
        ::alarm(timeout_seconds);
        std::string text;
        try {
            text = body();
        } catch (const std::exception& error) {
            text = std::string("exception: ") + error.what();
        }
        const char* data = text.data();
        std::size_t left = text.size();
        // write may take part of the data, so the loop advances by what was accepted. The child
        // leaves through _exit, which skips the exit handlers and stdio buffers inherited from the
        // parent.
        while (left > 0) {
            const ssize_t written = ::write(channel[1], data, left);
            if (written <= 0)
                ::_exit(3);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // Read before waitpid: a child whose text overfills the pipe blocks until someone reads. End
    // of file arrives because the parent closed its own write end above.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.text.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
        outcome.timed_out = outcome.signal == SIGALRM;
    }
    return outcome;
}

ChildOutcome run_guarded(const std::function<std::string()>& body, unsigned timeout_seconds,
                         std::size_t memory_bytes) {
    // Setting the limit in the child leaves the parent's untouched. An allocation that then fails
    // with std::bad_alloc comes back as "exception: " text.
    return run_in_child(
        [&] {
#if !defined(__SANITIZE_ADDRESS__)
            struct rlimit limit {};
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(memory_bytes);
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                return std::string("setrlimit failed");
#else
            (void)memory_bytes;
#endif
            return body();
        },
        timeout_seconds);
}

#endif
