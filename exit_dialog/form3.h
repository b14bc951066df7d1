#pragma once

#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/image_control.h"
#include "toolkit/label_control.h"
#include "toolkit/window_slot.h"

#include <functional>

// The exit dialog: asks whether to leave the game; "Да" ends the program, "Не" and the
// close box only take the dialog away. It holds no data and touches nothing of the game.
// Controls and handlers keep the names of the window design.
class Form3 final : public Form
{
public:
    // The slot is the one that holds this dialog: the handlers unload and reload it
    // through it, as they would name the dialog itself.
    Form3(WindowSlot<Form3> &self, std::function<void()> endProgram);

    void Command1_Click();
    void Command2_Click();

    ImageControl *Image1 = nullptr;
    LabelControl *Label1 = nullptr;
    CommandButton *Command1 = nullptr;
    CommandButton *Command2 = nullptr;

protected:
    // The close box unloads the dialog; the game goes on.
    void closeEvent(QCloseEvent *event) override;

private:
    WindowSlot<Form3> &m_self;
    std::function<void()> m_endProgram;
};
