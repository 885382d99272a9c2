// The design commands of the File menu: New, Open design..., Save design, Save design as..., the
// recent designs, the window title that names the design, and the question before unsaved changes go.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "core/GearPairState.h"

class QMenu;
class QWidget;

namespace gerolan {

class DesignMenu final : public QObject {
    Q_OBJECT
public:
    enum class Unsaved { Save, Discard, Cancel };

    // `adopt` puts an opened pair in place of the one in use (every window showing it);
    // `settleEntry` leaves the field being typed in and tells whether the pair stands accepted.
    DesignMenu(GearPairState& state, QWidget& window, std::function<void(const GearPairState&)> adopt,
               std::function<bool()> settleEntry);

    void addTo(QMenu& file);

    // The dialogs; tests replace them.
    std::function<QString()> chooseDesignToOpen;
    std::function<QString()> chooseDesignToSave;
    std::function<Unsaved()> askAboutUnsavedChanges;

    void newDesign();
    void openDesign();
    void openDesignAt(const QString& path);
    bool saveDesign();
    bool saveDesignAs();

    // False when the user keeps the unsaved changes ("Cancel"), or their save failed.
    bool unsavedChangesMayGo();
    bool modified() const;
    // The title of the window: the program's, the design's name, "*" while modified.
    void updateTitle();

    const QString& path() const { return path_; }
    QStringList recentDesigns() const;

private:
    void fillRecentMenu(QMenu& menu);
    bool saveTo(const QString& path);
    void remember(const QString& path);
    void keepAsSaved();

    GearPairState& s_;
    QWidget& window_;
    std::function<void(const GearPairState&)> adopt_;
    std::function<bool()> settleEntry_;
    QString programTitle_;
    QString path_;
    std::string savedText_;
};

} // namespace gerolan
