/*
 * Passes window show and hide events on to the design analytics.
 */
#include "src/analytics/WindowAnalytics.h"

#include "src/analytics/DesignAnalytics.h"
#include "src/frame/WindowEvents.h"

namespace Analytics {

// The handlers capture nothing; the two members hold the subscriptions, and their end is what
// stops the events.
WindowAnalytics::WindowAnalytics(Core::WindowSystem::WindowEvents& windowEvents)
    : _shown(
          windowEvents.Shown.Subscribe([](Core::WindowSystem::WindowType type) { DesignAnalytics::ShowWindow(type); })),
      _hidden(windowEvents.Hidden.Subscribe(
          [](Core::WindowSystem::WindowType type) { DesignAnalytics::HideWindow(type); })) {}

}  // namespace Analytics
