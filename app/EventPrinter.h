#pragma once

#include <ostream>
#include <string_view>

// The --events stream: one line on standard output per scene load and per
// analytics event, flushed at once so a watching tool sees each as it happens.
//
//   scene <name>
//   analytics <event as the analytics service describes it>
class EventPrinter {
public:
    EventPrinter(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void SceneLoaded(std::string_view name);
    void Analytics(std::string_view event);

private:
    void Line(std::string_view kind, std::string_view text);

    std::ostream& out_;
    bool enabled_;
};
