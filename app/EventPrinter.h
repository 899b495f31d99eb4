#pragma once

#include <ostream>
#include <string_view>

// The --events stream: one line on standard output per scene load, per
// analytics event and per change to the scheduled reminders, flushed at once so
// a watching tool sees each as it happens.
//
//   scene <name>
//   analytics <event as the analytics service describes it>
//   notification <change as the notification service describes it>
//   <kind> <text>   what the game itself tells, e.g. "death missile"
class EventPrinter {
public:
    EventPrinter(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void SceneLoaded(std::string_view name);
    void Analytics(std::string_view event);
    void Notification(std::string_view change);
    void Notice(std::string_view kind, std::string_view text) { Line(kind, text); }

private:
    void Line(std::string_view kind, std::string_view text);

    std::ostream& out_;
    bool enabled_;
};
