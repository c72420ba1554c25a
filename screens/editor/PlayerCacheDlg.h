#pragma once

#include <string>
#include <vector>

#include "ui/ControlDialog.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"

class CPlayer;
struct PlayerCache;

// "select players from cache": the cached players with their clubs, one row
// each in cache order; the rows chosen go to the club being edited.
//
//     std::vector<int> chosen;
//     CPlayerCacheDlg dlg;
//     if (dlg.Open(chosen))
//         ... move the chosen cached players, the last first ...
//
// Several rows are chosen with Ctrl and Shift. A runner without a window
// chooses the rows its answer's text lists ("0 2"), or its choice's row.
class CPlayerCacheDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{320, 205};
    static constexpr const char* kTitle = "select players from cache";

    CPlayerCacheDlg();

    // Lists g_playerCache (nothing while no world editor is open). On
    // "transfer player" chosen holds the selected rows in ascending order
    // and the answer is true; cancelled, chosen stays empty.
    bool Open(std::vector<int>& chosen);
    // The rows of a cache, none selected.
    void Fill(const PlayerCache* cache);
    ListBox& CacheList() { return list_; }
    PushButton& TransferButton() { return transfer_; }
    PushButton& CancelButton() { return cancel_; }
    // Where the column headings stand, in order.
    std::vector<Rect> HeadingRects() const;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;

private:
    void OnControlEvent(const ControlEvent& e) override;

    ListBox list_;
    PushButton transfer_, cancel_;
};

// A cached player's row: the name with the nickname in quotes, strength
// class, talent mark, position with the alternative in brackets and the
// club he came from, separated by tabs.
std::string PlayerCacheRow(const CPlayer& player, const std::string& club);
