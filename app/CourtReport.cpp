#include "app/CourtReport.h"

#include "engine/MatchReport.h"

void CourtReport::ShowNextLine() {
    Line line;
    if (!TakeMatchLine(line.text, line.colour))
        return;
    lines_.push_back(std::move(line));
    if (lines_.size() > kShownLines)
        lines_.pop_front();
}
