/*
 * Spreads numbered jobs over forked processes and gathers their answers. Each child takes every
 * workers-th job and writes one line of JSON per answer to its own pipe; the parent reads the
 * pipes one after another and files each answer under its index. With a single worker the jobs run
 * in this process, without a fork.
 */
#include "Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

std::vector<nlohmann::json> runInWorkers(int count, int workers,
                                         const std::function<nlohmann::json(int)>& work) {
    // All answers start as null, and a job whose answer never arrives stays so.
    std::vector<nlohmann::json> answers(static_cast<std::size_t>(std::max(count, 0)));
    // The upper bound is at least 1 even for no jobs, as clamp needs bounds in order.
    workers = std::clamp(workers, 1, std::max(count, 1));
    if (workers == 1) {
        for (int i = 0; i < count; ++i) answers[static_cast<std::size_t>(i)] = work(i);
        return answers;
    }
    // A child inherits copies of unwritten buffers and could write the same text again, so they
    // are emptied first.
    std::fflush(nullptr);
    struct Child {
        pid_t pid;
        FILE* out;
    };
    std::vector<Child> children;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            // Worker 1 of 4 takes jobs 1, 5, 9 and so on. The stride stays the same if fewer
            // children could be started, and the jobs of the others stay null.
            for (int i = w; i < count; i += workers) {
                const std::string line = nlohmann::json{{"i", i}, {"a", work(i)}}.dump() + "\n";
                std::fputs(line.c_str(), out);
                // Sent line by line, so answers already finished survive if a later job ends the
                // process.
                std::fflush(out);
            }
            std::fclose(out);
            // Ends the child without the exit handlers and static destructors inherited from the
            // parent.
            _exit(0);
        }
        // While the parent held the write end open, its reads would never come to an end of file.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.push_back({pid, fdopen(fds[0], "r")});
    }
    // Each worker's lines are read to its end; a pipe holds enough for a worker to go on meanwhile.
    for (Child& c : children) {
        std::string line;
        for (int ch; (ch = std::fgetc(c.out)) != EOF;) {
            if (ch != '\n') {
                line.push_back(static_cast<char>(ch));
                continue;
            }
            // Parsing without exceptions turns a garbled line into a value that is no object,
            // which is passed over.
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("i")) {
                const int i = j["i"].get<int>();
                if (i >= 0 && i < count) answers[static_cast<std::size_t>(i)] = j["a"];
            }
            line.clear();
        }
        std::fclose(c.out);
        int status = 0;
        // Reaps the child; its status is not looked at, as missing answers are already null.
        waitpid(c.pid, &status, 0);
    }
    return answers;
}
