#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Window.h"
#include "platform/WindowModalRunner.h"
#include "ui/EditLine.h"
#include "ui/IntegerExchange.h"
#include "ui/ListBox.h"

// A change to one field through an editor's controls, and what OK makes of
// it in the edited record.
template <class Dialog, class Record>
struct FieldChange {
    const char* what;
    std::function<void(Dialog&)> change;
    std::function<void(Record&)> expected;
};

// A fixture that clicks through an editor (Dialog) on the scripted screen:
// steps run between the screen's paints, clicks land at client points of
// Shown(), the editor as the steps find it; the boxes it opens answer from
// `windowless`.
template <class Dialog>
class EditorScriptTest : public ::testing::Test {
protected:
    // The innermost dialog on the screen; a fixture that holds its editor
    // names it instead.
    virtual Dialog& Shown() { return *dynamic_cast<Dialog*>(screen.InnermostModal()); }

    // Runs `edit` with every dialog that has a window on the scripted screen
    // and the others windowless, and gives back its answer.
    bool OnScreen(const std::function<bool()>& edit) {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool answer = edit();
        SetModalRunner(previous);
        return answer;
    }

    void Step(std::function<void()> step) { screen.AddStep(std::move(step)); }
    void At(std::function<void(Dialog&)> step) {
        Step([this, step] { step(Shown()); });
    }
    // Queues a press and release at a client point of `window`, from inside
    // a step; a double click's second press comes after its first, as the
    // pointer gives them.
    void QueueClick(const Window& window, Point client, MouseButton button = MouseButton::Left, int clicks = 1) {
        const Point at = window.ClientToScreen(client);
        if (clicks % 2 == 0)
            QueueClick(window, client, button, clicks - 1);
        screen.Queue(InputEvent::Down(at, button, clicks));
        screen.Queue(InputEvent::Up(at, button));
    }
    void Click(std::function<Point(Dialog&)> where, MouseButton button = MouseButton::Left, int clicks = 1) {
        Step([this, where, button, clicks] {
            Dialog& dlg = Shown();
            QueueClick(dlg, where(dlg), button, clicks);
        });
    }
    void ClickControl(int id) {
        Click([id](Dialog& dlg) { return dlg.ControlById(id)->GetRect().Center(); });
    }
    void ClickRow(int list, int row, int clicks = 1) {
        Click([list, row](Dialog& dlg) { return static_cast<ListBox*>(dlg.ControlById(list))->RowRect(row).Center(); },
              MouseButton::Left, clicks);
    }

    // Makes each change on a fresh record twice, closing the editor with OK
    // and with Cancel: `edit` answers which, and the record's file form is
    // the fresh one's with the expected change after OK, unchanged after
    // Cancel.
    template <class Record>
    void ExpectOkTakesEachChangeAndCancelNone(
        const std::vector<FieldChange<Dialog, Record>>& changes,
        const std::type_identity_t<std::function<std::unique_ptr<Record>()>>& fresh,
        const std::type_identity_t<std::function<bool(Record&)>>& edit,
        const std::type_identity_t<std::function<std::vector<uint8_t>(const Record&)>>& fileForm) {
        for (const FieldChange<Dialog, Record>& c : changes) {
            for (const bool ok : {true, false}) {
                const std::unique_ptr<Record> expected = fresh();
                if (ok)
                    c.expected(*expected);
                const std::unique_ptr<Record> record = fresh();
                At(c.change);
                ClickControl(ok ? Dialog::kOk : Dialog::kCancel);
                EXPECT_EQ(edit(*record), ok) << c.what;
                EXPECT_EQ(fileForm(*record), fileForm(*expected)) << c.what << (ok ? " OK" : " Cancel");
            }
        }
    }

    // Types text that is no integer into the line `id` and presses OK: one
    // box tells the refusal and the line has the focus; then `mend` works
    // the editor, still open, and OK is pressed again.
    void ExpectOkRefusesTheLine(int id, const char* typed, std::function<void(Dialog&)> mend) {
        windowless.ClearRecords();
        At([id, typed](Dialog& dlg) { dynamic_cast<EditLine*>(dlg.ControlById(id))->SetText(typed); });
        ClickControl(Dialog::kOk);
        At([this, id, mend](Dialog& dlg) {
            ASSERT_EQ(windowless.Records().size(), 1u) << id;
            EXPECT_EQ(windowless.Records()[0].title, kIntegerRefusalTitle);
            EXPECT_EQ(windowless.Records()[0].text, kIntegerRefusalText);
            EXPECT_TRUE(dlg.ControlById(id)->HasFocus()) << id;
            mend(dlg);
        });
        ClickControl(Dialog::kOk);
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
};
