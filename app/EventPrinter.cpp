#include "EventPrinter.h"

void EventPrinter::SceneLoaded(std::string_view name) {
    Line("scene", name);
}

void EventPrinter::Analytics(std::string_view event) {
    Line("analytics", event);
}

void EventPrinter::Notification(std::string_view change) {
    Line("notification", change);
}

void EventPrinter::Line(std::string_view kind, std::string_view text) {
    if (!enabled_) {
        return;
    }
    // A line break inside a name would split one event into two lines.
    out_ << kind << ' ';
    for (char c : text) {
        out_ << (c == '\n' || c == '\r' ? ' ' : c);
    }
    out_ << std::endl;
}
