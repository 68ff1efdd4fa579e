#pragma once
// TMediaPlayback: the recitation of the open sura, as a state machine over a
// media graph (MediaGraph.h), apart from any widget. It loads the sura's file,
// plays, pauses, resumes, stops, seeks and mutes; on each position tick it
// updates the time text and turns at most one page once the recording has
// passed the start of the next page (PageTimes.h); a page the user turns to
// while the recording plays or pauses moves the recording to that page's start.
//
// States (PlayState): 0 playing, 1 paused, 2 stopped (a file is loaded, or
// nothing was loaded yet; the state at start), 3 no file for the sura (and
// while a file loads: nothing is playable yet).
//   any      prepare, file loaded → 2      any      prepare, no file → 3
//   0, 1, 2  stop, end of stream  → 2      3        stop             → 3
//   0        play                 → 1      1        play, seek end   → 0
//   2        play                 → 0 (from the shown page's start)
//   0, 1, 2  seek pressed         → 1      3        play             → 3
//
// Loading never waits: Prepare starts the load and returns; the graph reports
// the end of it (Loaded, Failed). The load is an operation of the window
// around it (TPlaybackHost::BeginLoad), held until it ends, so that the book
// does not change under it; Play pressed while it loads plays once it is loaded.
//
// What it needs of the window around it (the viewer's page, the dialogs, the
// panel) comes through TPlaybackHost. The 1000 ms position timer is its own
// and runs while the tick is attached (detached during a seek).
//
// Errors: graph calls and the failures the graph reports throw lumora::Error
// naming the file; the operation stops where it failed and the error goes on
// to the caller. A file that cannot be loaded leaves the state at 3 (nothing
// playable) and is not tried again until it changes.

#include "audio/MediaGraph.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace lumora {

// Images of the panel's buttons: each base shows base + 0 normally, + 1 under
// the mouse, + 2 inactive.
enum MediaButtonImage : int {
    PlayImage = 3011,
    StopImage = 3014,
    PauseImage = 3017,
    SoundOnImage = 3020,
    MutedImage = 3023,
};

enum PlayStates : uint8_t { Playing = 0, Paused = 1, Stopped = 2, NoFile = 3 };

// Why Play cannot play, told to the user.
enum class PlaybackProblem {
    NoOutput,      // the system offers no sound output
    NoFile,        // the folder holds no file for the sura (subject: the sura number)
    FailedFile,    // the sura's file failed (subject: what went wrong, naming the file)
};

class TPlaybackHost {
public:
    virtual ~TPlaybackHost() = default;
    virtual QString MediaFolder() const = 0;
    // The full path of the file of the sura in the media folder, or empty.
    virtual QString FileOfSura(int sura) = 0;
    virtual bool PageView() const = 0;
    virtual int PageIndex() const = 0;
    // The TextWeight of each page of the open sura; empty without one.
    virtual std::vector<int> PageWeights() const = 0;
    virtual void ShowNextPage() = 0;
    // The configuration command (with the media folder still empty).
    virtual void RunConfig() = 0;
    // The Open Sura dialog, offering `sura`; false when cancelled.
    virtual bool ChooseSura(int &sura) = 0;
    // The sura of the open book (the stored one before any is opened).
    virtual int CurrentSura() const = 0;
    virtual void SlidePanel(bool shown) = 0;
    // Places the time text, the state icon and the seek bar again.
    virtual void LayoutPanel() = 0;
    // The time text changed (TMediaPlayback::TimeText).
    virtual void ShowTimeText() = 0;
    // The seek bar's gauge at position c of s milliseconds.
    virtual void ShowPosition(int64_t c, int64_t s) = 0;
    // Starts the operation of loading a recording; false (and nothing
    // started) while another operation is under way.
    virtual bool BeginLoad() = 0;
    // Ends the operation BeginLoad started.
    virtual void EndLoad() = 0;
    // Tells the user why Play plays nothing.
    virtual void ReportProblem(PlaybackProblem problem, const QString &subject) = 0;
};

class TMediaPlayback : public QObject {
    Q_OBJECT
public:
    static constexpr int TickInterval = 1000;

    // Neither is owned; both must outlive this object.
    TMediaPlayback(TMediaGraph &graph, TPlaybackHost &host, QObject *parent = nullptr);

    uint8_t PlayState() const { return m_playState; }
    const QString &AudioFileName() const { return m_audioFileName; }
    int64_t Duration() const { return m_duration; }
    const std::vector<int32_t> &PageStartTimes() const { return m_pageStartTimes; }
    bool HasPageTimes() const { return !m_pageStartTimes.empty(); }
    bool Seeking() const { return m_seeking; }
    int SavedVolume() const { return m_savedVolume; }
    // The time text (code page 1256) and the text whose width sizes it.
    const QByteArray &TimeText() const { return m_timeText; }
    QByteArray TimeTextPattern() const;
    // The images the buttons show and the state of the menu items.
    int PlayButtonImage() const { return m_playImage; }
    bool StopButtonInactive() const { return m_stopInactive; }
    int MuteButtonImage() const { return m_muteImage; }
    bool PlayItemEnabled() const { return m_playItemEnabled; }
    bool StopItemEnabled() const { return m_stopItemEnabled; }
    bool TickAttached() const { return m_tickTimer.isActive(); }

    // Starts loading the recording of the sura; Loaded or Failed follows. A
    // recording that failed to load, or failed while it played, is not tried
    // again until its file changes: the sura then has no recording (state 3),
    // and no second error is raised.
    void PrepareSuraAudio(int sura);
    // Drops the recording (and a load under way): nothing is loaded.
    void Unload();
    bool Loading() const { return m_loading; }
    // The graph loaded the file. Or it failed, while loading or while
    // playing: nothing is playable any more, and the message is thrown as an
    // Error.
    void Loaded();
    void Failed(const QString &message);
    void StopPlayback();
    void PlayCommand();
    void ToggleMute();
    // Seeks to t milliseconds (pauses the graph; the caller resumes).
    void SeekTo(int64_t t);
    // One position tick (the timer calls it every second); only while playing.
    void PositionTick();
    // A page was drawn: a page the user turned to moves the recording to its
    // start while it plays or pauses; while not playing the time of the page
    // is shown.
    void PageShown(int index);
    // The end of the stream.
    void EndOfStream();

    // The seek bar: pressed at position ms, dragged to ms, released at x of
    // width pixels of the track.
    void SeekPressed(int64_t ms);
    void SeekDragged(int64_t ms);
    void SeekReleased(int x, int width);

private:
    // A file as it was when it failed: the same name, time and size.
    struct TFileStamp {
        QString Path;
        QDateTime Modified;
        qint64 Size = -1;
        friend bool operator==(const TFileStamp &, const TFileStamp &) = default;
    };
    static TFileStamp stampOf(const QString &file);

    void pause();
    void resume();
    // Whether there is a sound output to play into; if not the user is told.
    bool outputReady();
    // Plays from the start of the shown page, or from where the graph is.
    void playFromStop();
    void showPageTime();
    void setTimeText(const QByteArray &text);
    // Play shows play, Stop is inactive: nothing runs.
    void showIdleButtons();
    void showNoFile();
    // Ends the load under way, if any, and its operation.
    void endLoad();

    TMediaGraph &m_graph;
    TPlaybackHost &m_host;
    QTimer m_tickTimer;
    uint8_t m_playState = Stopped;
    QString m_audioFileName;
    int m_sura = 0;             // the sura whose recording is loaded or loading
    bool m_loading = false;
    bool m_playWhenLoaded = false;
    int m_pageOnView = -1;      // the page index last drawn
    bool m_autoTurning = false; // a tick is turning the page
    TFileStamp m_failedRecording;
    QString m_failedMessage;    // what went wrong with it
    int64_t m_duration = 0;
    std::vector<int32_t> m_pageStartTimes;
    bool m_seeking = false;
    bool m_firstTickSeen = false;
    int m_savedVolume = 10000;
    QByteArray m_timeText;
    int m_playImage = PlayImage;
    bool m_stopInactive = true;
    int m_muteImage = SoundOnImage;
    bool m_playItemEnabled = true;
    bool m_stopItemEnabled = false;
};

} // namespace lumora
