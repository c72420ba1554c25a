// Stand-in until the person editor lands.
#include "screens/EditPersonDlg.h"

CEditPersonDlg::CEditPersonDlg() = default;

// Records the mode in the public member and returns false, which the header reads as Cancel.
bool CEditPersonDlg::Open(uint16_t m) {
    mode = m;
    return false;
}

ModalRecord CEditPersonDlg::Describe() const { return {}; }

void CEditPersonDlg::Accept(const ModalAnswer&) {}

std::optional<int> EnterNumber(int) { return std::nullopt; }
