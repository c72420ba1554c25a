#include "tools/simulate/ManagerReport.h"

#include <ostream>

#include "platform/Text.h"
#include "world/Manager.h"

namespace {

void PrintProperty(std::ostream& out, const char* list, const std::vector<std::unique_ptr<CProperty>>& items) {
    out << "  " << list << ":";
    if (items.empty())
        out << " none";
    const char* separator = " ";
    for (const auto& item : items) {
        out << separator << Format("%s worth %u", Cp1252ToUtf8(item->GetName()).c_str(), item->GetValue());
        separator = ", ";
    }
    out << "\n";
}

}  // namespace

bool PrintManagerReport(std::ostream& out, const CManager& manager, int year) {
    out << Format("The manager after the change of season %d: balance %d, placing bonuses %d, diary %zu word(s)\n",
                  year, manager.balance, manager.placingBonusCount, manager.diary.size());
    PrintProperty(out, "in use", manager.usedProperty);
    PrintProperty(out, "further", manager.furtherProperty);
    if (manager.diary.size() == 1)
        return true;
    out << "FAULT: the new season's diary holds more than its marker\n";
    return false;
}
