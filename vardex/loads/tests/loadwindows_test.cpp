// Where the load windows take their starting values: frmwjjl from the span,
// the largest coefficients and the impact coefficient of the jointed plate
// window frmgjj, read when frmwjjl is created, creating frmgjj hidden when
// needed. A stand-in with frmgjj's field names takes its place here.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "frmhzzh.h"
#include "frmwjjl.h"
#include "qtplatform.h"
#include "reportsink.h"
#include "windowregistry.h"

namespace {

QString fieldText(QWidget* window, const char* name)
{
    auto* f = window->findChild<QLineEdit*>(QString::fromLatin1(name));
    return f ? f->text() : QStringLiteral("(no field)");
}

}  // namespace

TEST(LoadWindows, StartingValuesFlowFromTheJointedPlateWindowThroughTheChain)
{
    platform::QtPlatform qt;
    vardex::WindowRegistry windows;
    common::ReportLines report;
    vardex::LastPictures pictures;
    vardex::Publications published;
    vardex::Workspace ws{qt.services(), windows, report, pictures, published};
    int plates = 0;
    windows.add(QStringLiteral("frmgjj"), [&plates] {
        ++plates;
        auto* w = new QWidget;
        // The crowd coefficient Text1 is not taken over.
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", " .7"}, {"Text2", " .52341"}, {"Text3", " .31"}, {"Text4", " 1.1875"}, {"txtll", "20"}};
        for (const auto& [name, text] : fields)
            (new QLineEdit(QString::fromUtf8(text), w))->setObjectName(QString::fromLatin1(name));
        return w;
    });
    windows.add(QStringLiteral("frmwjjl"), [&ws] { return new vardex::frmwjjl(ws); });
    windows.add(QStringLiteral("frmhzzh"), [&ws] { return new vardex::frmhzzh(ws); });

    // Opening the load combinations first creates the two windows before it, hidden.
    windows.show(QStringLiteral("frmhzzh"));
    QWidget* vehicle = windows.get(QStringLiteral("frmwjjl"));
    QWidget* plate = windows.get(QStringLiteral("frmgjj"));
    EXPECT_EQ(plates, 1);
    EXPECT_FALSE(vehicle->isVisible());
    EXPECT_FALSE(plate->isVisible());

    EXPECT_EQ(fieldText(vehicle, "Text9"), QStringLiteral(" .52341"));  // mq
    EXPECT_EQ(fieldText(vehicle, "Text10"), QStringLiteral(" .31"));    // mg
    EXPECT_EQ(fieldText(vehicle, "Text8"), QStringLiteral(" 1.1875"));  // impact coefficient
    EXPECT_EQ(fieldText(vehicle, "Text1"), QStringLiteral("20"));       // span
    EXPECT_EQ(fieldText(vehicle, "Text2"), QString());
    EXPECT_EQ(fieldText(windows.get(QStringLiteral("frmhzzh")), "txtsqc"), QString());
}
