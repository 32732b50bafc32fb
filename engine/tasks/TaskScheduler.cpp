/*
 * Drives suspended coroutines from one step per frame: posted work runs first, then waits whose
 * check says they are over are resumed. The wait list holds bare pointers to nodes inside
 * coroutine frames, so each node keeps its slot number and its slot is nulled when it leaves. Only
 * the posted list is locked; the wait list belongs to the thread that runs the step.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/TaskPromiseBase.h"
#include "engine/tasks/WaitNode.h"

namespace Engine {

RunningInstance<TaskScheduler>& TaskScheduler::Running() {
    static RunningInstance<TaskScheduler> running("task scheduler");
    return running;
}

TaskScheduler& TaskScheduler::Instance() {
    return Running().Get();
}

void TaskScheduler::Start() {
    Running().Start(std::unique_ptr<TaskScheduler>(new TaskScheduler()));
}

// Frames torn down here may still unregister their waits, so the scheduler stays reachable until it is empty.
void TaskScheduler::Stop() {
    Running().Stop();
}

TaskScheduler::TaskScheduler() : _mainThread(std::this_thread::get_id()) {}

void TaskScheduler::Update() {
    if (_updating) {
        Log::Error("TaskScheduler::Update called from inside an update step; ignored");
        return;
    }
    _updating = true;
    _mainThread.store(std::this_thread::get_id());
    RunPosted();
    ResumeFinishedWaits();
    _updating = false;
    Compact();
}

void TaskScheduler::RunPosted() {
    std::vector<Posted> batch;
    {
        std::lock_guard lock(_postedMutex);
        // Taking the whole list lets the work run unlocked: work that posts again does not
        // deadlock, and its entry waits for the next step.
        batch.swap(_posted);
    }
    for (Posted& posted : batch) {
        if (posted.resume) {
            posted.resume.resume();
            continue;
        }
        try {
            posted.work();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void TaskScheduler::ResumeFinishedWaits() {
    // Only waits that began before this step: a task resumed here that waits again is looked at next step.
    const std::size_t count = _waits.size();
    const std::uint64_t generation = _generation;
    for (std::size_t i = 0; i < count && generation == _generation; ++i) {
        // Read by index each time, because a resumed task may register a wait and make the vector
        // reallocate.
        WaitNode* node = _waits[i];
        if (!node || !node->Check()) continue;
        // Must come before the resume, which may destroy the frame and the node in it.
        Unregister(*node);
        node->Resume();
    }
}

void TaskScheduler::Compact() {
    if (_pending == _waits.size()) return;
    std::erase(_waits, nullptr);
    // With slots A, null, C, the last node moves from 2 to 1; a stale index would make Unregister
    // null the wrong slot.
    for (std::size_t i = 0; i < _waits.size(); ++i) _waits[i]->_index = i;
}

void TaskScheduler::Register(WaitNode& node) {
    node._index = _waits.size();
    node._registered = true;
    _waits.push_back(&node);
    ++_pending;
}

void TaskScheduler::Unregister(WaitNode& node) {
    if (!node._registered) return;
    node._registered = false;
    // Nulling instead of erasing keeps the other nodes' indexes right during a walk.
    _waits[node._index] = nullptr;
    --_pending;
}

void TaskScheduler::Post(std::function<void()> work) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back({std::move(work), {}, nullptr});
}

void TaskScheduler::PostResume(std::coroutine_handle<> resume, Detail::TaskPromiseBase* promise) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back({{}, resume, promise});
}

void TaskScheduler::Reset() {
    ++_generation;
    std::vector<Posted> posted;
    {
        std::lock_guard lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const Posted& entry : posted)
        if (entry.resume) Abandon(entry.promise);
    // Tearing a frame down may end other waits (their nodes unregister) or, from a destructor, begin new ones: walk
    // by index until the list is exhausted.
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        WaitNode* node = _waits[i];
        if (!node) continue;
        Unregister(*node);
        Abandon(node->_promise);
    }
    _waits.clear();
    _pending = 0;
}

void TaskScheduler::Abandon(Detail::TaskPromiseBase* promise) {
    if (!promise) return;
    // If A awaits B and B holds the wait, A is the one to destroy: its handle to B then frees B's
    // frame too.
    Detail::TaskPromiseBase* root = promise->Root();
    if (root->IsReleased())
        root->DestroyFrame();
    else
        root->MarkOrphaned();
}

}  // namespace Engine
