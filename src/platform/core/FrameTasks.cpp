/*
 * Runs the tasks of one process-wide list by index, once per call of run. The count is fixed at
 * the start, so a task added meanwhile waits for the next frame. While run is active, remove only
 * marks a task, because erasing would shift the indexes; run erases the marked ones at the end.
 */
#include "platform/core/FrameTasks.h"

#include <vector>

namespace {
struct Task {
    int id;
    std::function<void()> fn;
    Guard owner;
    bool removed = false;
};
std::vector<Task>& tasks() {
    static std::vector<Task> list;
    return list;
}
int nextId = 1;
bool running = false;
}  // namespace

int FrameTasks::add(std::function<void()> task, Guard owner) {
    tasks().push_back({nextId, std::move(task), std::move(owner)});
    return nextId++;
}

void FrameTasks::later(std::function<void()> task, Guard owner) {
    // Reads the id that add is about to give out, so that the lambda can carry it: with nextId at
    // 5, the task gets id 5 and removes 5 when it runs. Nothing may take an id in between.
    const int id = nextId;
    add(
        [id, fn = std::move(task)] {
            FrameTasks::remove(id);
            fn();
        },
        std::move(owner));
}

void FrameTasks::remove(int id) {
    for (auto& t : tasks()) {
        if (t.id == id) t.removed = true;
    }
    if (!running) std::erase_if(tasks(), [](const Task& t) { return t.removed; });
}

void FrameTasks::run() {
    running = true;
    const std::size_t count = tasks().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks()[i].removed) continue;
        if (!tasks()[i].owner.alive()) {
            tasks()[i].removed = true;
            continue;
        }
        auto fn = tasks()[i].fn;  // the task may add others and move the list
        fn();
    }
    running = false;
    std::erase_if(tasks(), [](const Task& t) { return t.removed; });
}
