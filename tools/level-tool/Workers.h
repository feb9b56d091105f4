#pragma once
// Runs jobs in worker processes. The world keeps some state of its own per process (chance, the
// physics switches), so plays run side by side only in separate processes, never in threads.

#include <functional>

#include <nlohmann/json.hpp>

// Calls work(i) for every i below count in up to `workers` processes and returns the answers in
// the order of i. A worker that fails makes its answers null.
std::vector<nlohmann::json> runInWorkers(int count, int workers,
                                         const std::function<nlohmann::json(int)>& work);
