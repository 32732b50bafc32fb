#pragma once

// Everything a coroutine on the frame loop needs.
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/SwitchToMainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/tasks/Yield.h"
