/*
 * Builds the project-information window and the object that keeps its values. frmxmxx edits a
 * ProjectInfo it holds by reference: showInfo copies the stored values into six fields, take
 * copies the fields back, and only 确定 calls take, so 取消 and the close box simply show the stored
 * values again before hiding. ProjectInformation owns that ProjectInfo, makes the window on the
 * first open and keeps it through a QPointer. restore replaces the values and refreshes the window
 * only when it is visible.
 */
#include "frmxmxx.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms.h"
#include "platform.h"

namespace widgets {

frmxmxx::frmxmxx(report::ProjectInfo& info, QWidget* owner) : QWidget(owner, Qt::Window), info_(info)
{
    widgets::window(this, "frmxmxx", QStringLiteral("项目信息"));
    auto* grid = new QGridLayout(this);
    // Puts a right-aligned label in column 0 and a field in column 1 of row r, and returns the
    // field for the constructor to keep.
    auto row = [&](int r, const char* name, const char* labelName, const QString& caption) {
        grid->addWidget(label(this, labelName, caption), r, 0, Qt::AlignRight);
        QLineEdit* f = field(this, name);
        f->setMinimumWidth(320);
        grid->addWidget(f, r, 1);
        return f;
    };
    txtxmmc = row(0, "txtxmmc", "lblxmmc", QStringLiteral("项目名称"));
    txtgj = row(1, "txtgj", "lblgj", QStringLiteral("构件/部位"));
    txtsj = row(2, "txtsj", "lblsj", QStringLiteral("设计"));
    txtfh = row(3, "txtfh", "lblfh", QStringLiteral("复核"));
    txtsh = row(4, "txtsh", "lblsh", QStringLiteral("审核"));
    txtrq = row(5, "txtrq", "lblrq", QStringLiteral("日期"));
    // The button row goes in grid row 6, below the six field rows, and spans both columns; the
    // stretch pushes both buttons to the right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = button(this, "cmdqd", QStringLiteral("确定"));
    QPushButton* cancel = button(this, "cmdqx", QStringLiteral("取消"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    // take runs before hide, so the stored values are the texts the user left in the fields.
    connect(ok, &QPushButton::clicked, this, [this] {
        take();
        hide();
    });
    // Refilling from the stored values throws away whatever was typed since the last 确定.
    connect(cancel, &QPushButton::clicked, this, [this] {
        showInfo();
        hide();
    });
    // Fills the fields now, so the first show already has the stored values.
    showInfo();
}

void frmxmxx::open()
{
    // Refilling on every open also picks up values that restore changed while the window was
    // hidden.
    showInfo();
    show();
    raise();
    activateWindow();
}

void frmxmxx::closeEvent(QCloseEvent* event)
{
    // The close box is 取消; the window stays for the next time.
    showInfo();
    hide();
    // Ignoring the event stops Qt from closing the window; the hide above has already taken it off
    // the screen.
    event->ignore();
}

void frmxmxx::showInfo()
{
    setFieldText(txtxmmc, info_.project);
    setFieldText(txtgj, info_.member);
    setFieldText(txtsj, info_.designer);
    setFieldText(txtfh, info_.checker);
    setFieldText(txtsh, info_.approver);
    setFieldText(txtrq, info_.date);
}

void frmxmxx::take()
{
    // The braced values go to the members in declaration order, so this order must match the
    // pairing of fields and members in showInfo.
    info_ = {fieldText(txtxmmc), fieldText(txtgj), fieldText(txtsj),
             fieldText(txtfh),   fieldText(txtsh), fieldText(txtrq)};
}

ProjectInformation::ProjectInformation(platform::Platform& platform, QWidget* owner)
    : platform_(platform), owner_(owner)
{
    // Starts with empty names and today's date, the same state that restoring a file without
    // project information gives.
    restore(std::nullopt);
}

void ProjectInformation::restore(const std::optional<report::ProjectInfo>& info)
{
    if (info) {
        info_ = *info;
    } else {
        info_ = {};
        // The date comes from the platform clock as a four-digit year, a month and a day joined by
        // hyphens.
        info_.date = platform_.clock.now().date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    }
    // An open window shows what it edits now.
    if (window_ && window_->isVisible())
        window_->open();
}

void ProjectInformation::open()
{
    // The window is parented to owner_, and the QPointer turns null when it is destroyed with its
    // owner, so a new window is made in that case.
    if (!window_)
        window_ = new frmxmxx(info_, owner_);
    window_->open();
}

}  // namespace widgets
