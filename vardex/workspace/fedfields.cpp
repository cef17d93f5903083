#include "fedfields.h"

#include <QLineEdit>
#include <QWidget>

#include "projectfile.h"
#include "windowregistry.h"

namespace vardex {

namespace {
const QString kName = QStringLiteral("fedFields");
}

FedFields::FedFields(QWidget* window, WindowRegistry& windows) : QObject(window), windows_(windows)
{
    setObjectName(kName);
    // A project file brings back what the user had, whatever the sources
    // hold now (their results are emptied as they are restored).
    project::onRestore(window, [this] {
        for (Fed& f : fed_)
            f.held = true;
    });
}

void FedFields::feed(QLineEdit* field, const QString& sourceWindow, const QString& sourceControl)
{
    const std::size_t index = fed_.size();
    fed_.push_back({field, sourceWindow, sourceControl});
    // Any text not written here is the user's (typed, or restored from a
    // project file): the field keeps it.
    connect(field, &QLineEdit::textChanged, this, [this, index] {
        if (!feeding_)
            fed_[index].held = true;
    });
}

void FedFields::refresh()
{
    for (Fed& f : fed_) {
        if (f.held)
            continue;
        const QString text = windows_.controlText(f.window, f.control);
        feeding_ = true;
        f.field->setText(text);
        feeding_ = false;
    }
}

void FedFields::release()
{
    for (Fed& f : fed_)
        f.held = false;
}

FedFields* FedFields::of(QWidget* window)
{
    // No meta-object of its own: found by name, then by type.
    for (QObject* child : window->findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly))
        if (auto* fed = dynamic_cast<FedFields*>(child))
            return fed;
    return nullptr;
}

}  // namespace vardex
