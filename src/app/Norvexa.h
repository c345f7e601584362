#pragma once

#include "formats/Save.h"
#include "view/ViewHost.h"

#include <QMainWindow>

#include <memory>

class GLWidget;
class ListeningToProgress;
class PanelManager;
class QSettings;
class RecentFiles;

namespace Ui {
class MainWindow;
}

/// The main window.
class Norvexa final : public QMainWindow, private ViewHost {
    Q_OBJECT

public:
    Norvexa();
    ~Norvexa() override;

    GLWidget& view() const { return *m_view; }

    /// Loads a model file, or the files that a ".hx" list names. A failure shows its message.
    void loadFile(const QString& path);

    /// A file that cannot be read changes nothing.
    void loadSettings();
    /// Tells the user, once, when the file cannot be written.
    void saveSettings();
    void offerLastFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // NorvexaActions.cpp
    void assignStandardKeys();
    void connectWindowActions();
    void connectViewActions();

    // NorvexaFiles.cpp
    void openFile();
    void refreshFile();
    bool loadModelFile(const QString& path);
    /// Leaves the message of a failure to the caller. The wait cursor goes when the frame that
    /// shows the new model is on the screen.
    errors loadModelQuietly(const QString& path);
    /// The load alone, without the feedback that tells the user of it: a list has one for all.
    errors loadListedModel(const QString& path);
    /// Gives back the wait cursor of a load, or keeps it until the frame of what was added, unless
    /// that frame is among those drawn since `framesBefore`.
    void keepWaitCursorUntilFrame(bool added, int framesBefore);
    void loadModelList(const QString& path);
    void alignToFirstModel();
    void saveAs(SaveFormat format, const QString& filter);

    QString startFolder() const override { return m_lastFolder; }
    void openChosenFile(const QString& path) override;
    void openChosenFiles(const QStringList& paths) override;
    void reportFailure(const QString& subject, errors status) override;
    void reportFailedSave(const QString& path, errors status) override;
    bool confirmReplacing(const QStringList& paths) override;

    // NorvexaSettings.cpp
    void restoreWindow(const QSettings& file);
    void writeSettings(QSettings& file) const;

    // Norvexa.cpp
    void closeFile();
    void changeShowFullScreen();
    void model_info();
    void preferences();
    void about();

    ViewActions viewActions() const override;
    QStatusBar& statusLine() const override { return *statusBar(); }
    void updateInterface() override;
    void updateActions() override;
    void modelPrepared() override;
    void faceModeChanged() override;
    void materialsChanged() override;
    void legendChanged() override;
    void planeMoved() override;
    bool isClipping() const override;
    void applyPlaneCut() override;
    void buildIsosurfaces() override;
    void rebuildIsolines() override;
    void showOpacityPanel(bool shown) override;
    void showStereoPanel(bool shown) override;
    void showPointPanel(const std::optional<_DREAL3>& point) override;

    std::unique_ptr<Ui::MainWindow> m_ui;
    GLWidget* m_view = nullptr;
    std::unique_ptr<PanelManager> m_panels;
    std::unique_ptr<RecentFiles> m_recentFiles;
    QString m_lastFile;
    QString m_lastFolder;
    bool m_toldSettingsUnwritable = false; ///< Once a run is enough.
    int m_framesDrawn = 0;
    int m_cursorsUntilFrame = 0; ///< Wait cursors of loads whose frame is yet to come.
    std::unique_ptr<ListeningToProgress> m_progress;
};
