#pragma once
// TAudioPlayer: the recitation on the main window. It owns the Qt media graph
// and the playback state machine (MediaPlayback.h), and puts the media panel
// (Play, Stop and Mute buttons) that slides up from the hot strip at the bottom
// of the screen, the time text, the state icon and the seek bar on the window.
// It answers the window's Play, Config and Mute requests, the media keys, and
// follows the viewer: a sura opened prepares its recording, a page drawn shows
// its start time, the ticks turn the pages.
//
// Lifecycle: made by the process entry after the dialogs, lives as long as the
// main window; its controls are children of the window.
//
// Errors: every operation runs inside the window's RunCommand, so a failure of
// the audio engine shows its message in an error box and stops there. Why
// Play plays nothing (no sound output, no file for the sura, a file that
// failed) is said in a message box in the user's language.
//
// Loading a recording is the viewer's operation under way (TViewer::
// BeginAudioLoad) until the engine has loaded it or failed.

#include "app/OperationState.h"
#include "audio/MediaPlayback.h"

#include <QObject>
#include <QPixmap>

#include <memory>
#include <optional>

class QLabel;
class QPropertyAnimation;
class QTimer;
class QWidget;

namespace lumora {

class TMMConfigDlg;
class TMediaTrackBarCtrl;
class TQtMediaGraph;
class TSlideFrm;
class TSouraOpenDlg;

class TAudioPlayer : public QObject, public TPlaybackHost {
    Q_OBJECT
public:
    TAudioPlayer(TSlideFrm &window, TMMConfigDlg &config, TSouraOpenDlg *souraOpen);
    ~TAudioPlayer() override;

    // The state of the recitation, as the window shows it.
    uint8_t PlayState() const { return m_playback->PlayState(); }
    const QString &AudioFileName() const { return m_playback->AudioFileName(); }
    int64_t Duration() const { return m_playback->Duration(); }
    // Where the recording is, in milliseconds.
    int64_t Position() const;
    // The start of each page of the open sura in the recording; empty when
    // the pages do not turn with it.
    const std::vector<int32_t> &PageStartTimes() const { return m_playback->PageStartTimes(); }
    int Volume() const;
    bool PanelShown() const { return m_panelShown; }

    // Commands, each inside the window's RunCommand.
    void PlayCommand();
    void StopCommand();
    void MuteCommand();
    void ConfigCommand();
    void SlideMediaPanel(bool shown);

    // The picture of a button image (base + 0 normal, + 1 hover, + 2 inactive)
    // and of a state icon (0 playing, 1 paused, 3 stopped).
    static QPixmap ButtonPicture(int image);
    static QPixmap StatePicture(int icon);

    // TPlaybackHost
    QString MediaFolder() const override;
    QString FileOfSura(int sura) override;
    bool PageView() const override;
    int PageIndex() const override;
    std::vector<int> PageWeights() const override;
    void ShowNextPage() override;
    void RunConfig() override;
    bool ChooseSura(int &sura) override;
    int CurrentSura() const override;
    void SlidePanel(bool shown) override { SlideMediaPanel(shown); }
    void LayoutPanel() override;
    void ShowTimeText() override;
    void ShowPosition(int64_t c, int64_t s) override;
    bool BeginLoad() override;
    void EndLoad() override;
    void ReportProblem(PlaybackProblem problem, const QString &subject) override;

signals:
    // Whether Play and Stop can be used now (the window's menu items follow).
    void PlayEnabledChanged(bool enabled);
    void StopEnabledChanged(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Button;

    void createControls();
    void connectWindow();
    // Runs an operation of the recording; an error is shown as the recording
    // that cannot be played, with what went wrong (naming the file).
    bool run(const std::function<void()> &body);
    void refreshButtons();
    void placePanel();
    int panelTopInView() const;
    void timeLabelClicked();
    void buttonHover(Button *button, bool entered);

    TSlideFrm &m_window;
    TMMConfigDlg &m_config;
    TSouraOpenDlg *m_souraOpen;
    std::unique_ptr<TQtMediaGraph> m_graph;
    std::unique_ptr<TMediaPlayback> m_playback;

    QWidget *m_panel = nullptr;
    Button *m_playBtn = nullptr;
    Button *m_stopBtn = nullptr;
    Button *m_muteBtn = nullptr;
    QWidget *m_hotStrip = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_hint = nullptr;
    TMediaTrackBarCtrl *m_trackBar = nullptr;
    QTimer *m_timerPlayer = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    std::optional<TOperationGuard> m_loadOperation;
    bool m_panelShown = false;
    bool m_hotStripHover = false;
    int m_timeTextWidth = 0;
};

} // namespace lumora
