#pragma once

#include "base/Errors.h"
#include "base/Vec3.h"

#include <QStringList>

#include <optional>

class QAction;
class QStatusBar;

/// The actions whose check state a command takes as its input.
struct ViewActions {
    QAction* actionViewPoint = nullptr;
    QAction* actionViewContourEdges = nullptr;
    QAction* actionViewSurfaceEdges = nullptr;
    QAction* actionViewTransparent = nullptr;
    QAction* actionRuler = nullptr;
};

/// The window, as the view and the panels know it.
class ViewHost {
public:
    virtual ViewActions viewActions() const = 0;
    virtual QStatusBar& statusLine() const = 0;

    // Files

    /// Where file dialogs start.
    virtual QString startFolder() const = 0;
    /// Makes it the current file and loads it.
    virtual void openChosenFile(const QString& path) = 0;
    /// Each in turn, with the recent files checked once for them all.
    virtual void openChosenFiles(const QStringList& paths) = 0;
    virtual void reportFailure(const QString& subject, errors status) = 0;
    virtual void reportFailedSave(const QString& path, errors status) = 0;
    virtual bool confirmReplacing(const QStringList& paths) = 0;

    // What has changed

    /// The list or the active model. This resets what the user has typed into the panels.
    virtual void updateInterface() = 0;
    /// Something that a command needs: a pick, a selection, a cut, the chosen planes.
    virtual void updateActions() = 0;
    /// The active model was prepared anew, which also returns its grids to their outer faces.
    virtual void modelPrepared() = 0;
    virtual void faceModeChanged() = 0;
    virtual void materialsChanged() = 0;
    /// The shown function or the colour scale.
    virtual void legendChanged() = 0;
    virtual void planeMoved() = 0;

    // What panels know and do

    /// True while the mouse moves the cutting plane instead of the models.
    virtual bool isClipping() const = 0;
    virtual void applyPlaneCut() = 0;
    virtual void buildIsosurfaces() = 0;
    /// Does nothing unless the active model shows isolines.
    virtual void rebuildIsolines() = 0;
    virtual void showOpacityPanel(bool shown) = 0;
    virtual void showStereoPanel(bool shown) = 0;
    /// Without a point, the panel goes.
    virtual void showPointPanel(const std::optional<_DREAL3>& point) = 0;

protected:
    ~ViewHost() = default;
};
