/*
 * Shows the picture of the last distribution run: one list chooses the beam, the other the load,
 * and the picture box draws the chosen pair. The window registers with the workspace's picture
 * store, so each newly published run refills both lists and redraws; the destructor removes that
 * callback. Without a run, or when either list has no choice, an explanatory picture is drawn, and
 * printing refuses it.
 */
#include "frmtx.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "forms.h"
#include "picture.h"
#include "projectfile.h"
#include "picturebox.h"
#include "platform.h"
#include "reportcommands.h"
#include "windowregistry.h"

namespace vardex {

namespace {

// Converts the UTF-8 entries of a picture set into list texts, keeping their order.
QStringList texts(const std::vector<std::string>& utf8)
{
    QStringList list;
    for (const std::string& s : utf8)
        list << QString::fromStdString(s);
    return list;
}

// Fills a list with new entries, keeping the chosen one where it is still there.
void fill(QComboBox* list, const QStringList& entries)
{
    const QString chosen = list->currentText();
    // Signals are blocked so that clearing and refilling do not call draw at each step; the caller
    // draws once afterwards.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    // indexOf gives -1 when the old choice is gone, and max turns that into the first entry; an
    // empty list keeps index -1, which draw treats as no choice.
    list->setCurrentIndex(std::max(0, static_cast<int>(entries.indexOf(chosen))));
}

// Before any distribution run, the picture says what to run first.
const char* const kEmptyLayer = "说明";
drawing::Picture emptyPicture()
{
    drawing::Picture p;
    p.layer(kEmptyLayer);
    p.text({0, 0}, "请先运行偏心受压法、刚铰接板法、比拟板法或杠杆原理法，再看图示");
    return p;
}

}  // namespace

frmtx::frmtx(Workspace& workspace) : QWidget(nullptr, Qt::Window), workspace_(workspace)
{
    widgets::window(this, "frmtx", QStringLiteral("图示"));
    // Its lists choose what to look at in the last run: nothing a project keeps.
    project::notStored(this);
    cbolh = widgets::fixedList(this, "cbolh", {});
    cbohz = widgets::fixedList(this, "cbohz", {});
    cmddy = widgets::button(this, "cmddy", QStringLiteral("打印"));
    bangzh = widgets::button(this, "bangzh", QStringLiteral("帮助"));
    Picture1 = new widgets::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(widgets::label(this, "Label1", QStringLiteral("梁号：")));
    choices->addWidget(cbolh);
    choices->addWidget(widgets::label(this, "Label2", QStringLiteral("荷载：")));
    choices->addWidget(cbohz);
    choices->addStretch();
    choices->addWidget(cmddy);
    choices->addWidget(bangzh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(Picture1, 1);
    resize(760, 560);

    // A change in either list redraws at once.
    connect(cbolh, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    connect(cbohz, &QComboBox::currentIndexChanged, this, [this] { draw(); });
    connect(cmddy, &QPushButton::clicked, this, [this] { print(); });
    connect(bangzh, &QPushButton::clicked, this, [this] { workspace_.windows.show(QStringLiteral("frmtxh")); });
    // The callback captures this, so the destructor replaces it with an empty function.
    workspace_.pictures.onChange([this] { refresh(); });
    refresh();
}

frmtx::~frmtx() { workspace_.pictures.onChange({}); }

void frmtx::refresh()
{
    const LastPictures::Pictures& pictures = workspace_.pictures.pictures();
    // With no run published, both lists are emptied.
    fill(cbolh, pictures ? texts(pictures->firstChoices()) : QStringList());
    fill(cbohz, pictures ? texts(pictures->secondChoices()) : QStringList());
    draw();
}

void frmtx::draw()
{
    const LastPictures::Pictures& pictures = workspace_.pictures.pictures();
    // A missing run or an unchosen beam or load gets the explanatory picture instead.
    if (!pictures || cbolh->currentIndex() < 0 || cbohz->currentIndex() < 0) {
        Picture1->setPicture(emptyPicture());
        return;
    }
    // If building the chosen picture fails, the error is shown and the box is left blank rather
    // than showing the previous picture.
    const bool drawn = widgets::runGuarded(workspace_.platform, this, QStringLiteral("发生错误，请重新输入数据！"),
                                           QStringLiteral("出错啦"), [&] {
                                               Picture1->setPicture(pictures->picture(
                                                   static_cast<std::size_t>(cbolh->currentIndex()),
                                                   static_cast<std::size_t>(cbohz->currentIndex())));
                                           });
    if (!drawn)
        Picture1->setPicture({});
}

void frmtx::print()
{
    // Refuses when there is no run, when the box is blank after a failed draw, or when it holds
    // the explanatory picture.
    if (!workspace_.pictures.pictures() || Picture1->picture().layers.empty() ||
        Picture1->picture().layers.front().name == kEmptyLayer) {
        workspace_.platform.messages.show(this, QStringLiteral("请先计算横向分布系数！"), QStringLiteral("图示"),
                                          platform::Icon::Information, platform::Buttons::Ok);
        return;
    }
    platform::printPicture(workspace_.platform, this, Picture1->picture());
}

}  // namespace vardex
