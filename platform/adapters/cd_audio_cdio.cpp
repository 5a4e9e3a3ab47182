/*
 * Plays the audio tracks of a CD or disc image through SDL, reading with libcdio's paranoia on a
 * worker thread. The caller's methods change state under m_ and leave drive work in jobs_; the
 * worker unlocks m_ while it touches the drive, then publishes the result. While the mode is
 * Playing it queues sectors, and generation_ tells it that a sector read meanwhile is out of date.
 * status() must be called regularly, since it closes the sound device after the last track and
 * starts a play that waited for loading.
 */
#include "cd_audio_cdio.h"

#include "sdl_library.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace lumika {

namespace {

constexpr int SectorBytes = CDIO_CD_FRAMESIZE_RAW;
constexpr int AheadSectors = CdFramesPerSecond / 2; // half a second queued for the sound device
constexpr int ReadRetries = 3; // a scratched sector is skipped (heard as silence) after these

// Until about `sectors` of the queued sound have been heard.
std::chrono::milliseconds HearingTime(int sectors) {
    // 19 sectors at 75 a second give 253 ms. The floor of 10 ms keeps the worker from spinning
    // when little is left.
    return std::chrono::milliseconds(std::max(10, sectors * 1000 / CdFramesPerSecond));
}

void IgnoreLog(cdio_log_level_t, const char*) {}

bool IsImage(const CdIo_t* cdio) {
    const driver_id_t id = cdio_get_driver_id(cdio);
    return id == DRIVER_BINCUE || id == DRIVER_CDRDAO || id == DRIVER_NRG;
}

// The first CD drive. libcdio may not find one that holds no disc, so the usual names follow.
std::string DefaultDrive() {
    if (char* found = cdio_get_default_device(nullptr)) {
        std::string name = found;
        cdio_free(found);
        return name;
    }
    for (const char* name : {"/dev/cdrom", "/dev/sr0"})
        if (::access(name, F_OK) == 0)
            return name;
    return {};
}

Error Failure(CdErrorCode code, std::string message) {
    return Error{code, std::move(message)};
}

} // namespace

// Owns the libcdio handles. It lives on the worker's stack, so they are freed when run() ends; a
// copy would free them twice.
struct CdioAudio::Drive {
    std::string name;
    CdIo_t* cdio = nullptr;
    cdrom_drive_t* cdda = nullptr;
    cdrom_paranoia_t* paranoia = nullptr;

    Drive() = default;
    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;
    ~Drive() { release(); }

    void release() {
        // Freed from the top down: paranoia reads through cdda, and cdda through cdio, which it
        // leaves for cdio_destroy. The nulls allow a repeated call, and name stays for the next
        // load or eject.
        if (paranoia)
            cdio_paranoia_free(paranoia);
        if (cdda)
            cdio_cddap_close_no_free_cdio(cdda);
        if (cdio)
            cdio_destroy(cdio);
        paranoia = nullptr;
        cdda = nullptr;
        cdio = nullptr;
    }
};

// What a job found, gathered without the lock and moved into the members under it. Unless a job
// sets the mode, it reads as no disc.
struct CdioAudio::Loaded {
    CdMode mode = CdMode::NoDisc;
    std::optional<Error> error;
    std::vector<Span> tracks;
    bool image = false;
};

CdioAudio::CdioAudio(std::string device) : device_(std::move(device)) {
    cdio_log_set_handler(IgnoreLog);
}

CdioAudio::~CdioAudio() {
    close();
}

// ---- the worker: it alone touches the drive ----

void CdioAudio::run() {
    Drive drive;
    std::unique_lock lock(m_);
    while (!quit_) {
        if (!jobs_.empty()) {
            const Job job = jobs_.front();
            jobs_.pop_front();
            lock.unlock();
            Loaded result =
                job == Job::Eject ? ejectDisc(drive) : load(drive, job == Job::CloseTrayAndLoad);
            lock.lock();
            tracks_ = std::move(result.tracks);
            image_ = result.image;
            error_ = std::move(result.error);
            position_ = tracks_.empty() ? 0 : tracks_.front().start;
            // A job scheduled while the lock was open keeps the drive busy, so this result's mode
            // must not show in between.
            mode_ = jobs_.empty() ? result.mode : CdMode::NotReady;
            continue;
        }
        if (mode_ == CdMode::Playing)
            readAhead(lock, drive);
        else
            wake_.wait(lock);
    }
}

CdioAudio::Loaded CdioAudio::load(Drive& d, bool closeTrayFirst) {
    d.release();
    Loaded r;
    if (d.name.empty())
        d.name = device_.empty() ? DefaultDrive() : device_;
    if (d.name.empty()) {
        r.mode = CdMode::NoDevice;
        r.error = Failure(CdNoDevice, "no CD drive");
        return r;
    }
    if (closeTrayFirst) {
        driver_id_t driver = DRIVER_DEVICE;
        cdio_close_tray(d.name.c_str(), &driver); // a drive without a motorised tray says no
    }
    d.cdio = cdio_open(d.name.c_str(), DRIVER_UNKNOWN);
    if (!d.cdio) {
        r.mode = CdMode::NoDevice;
        r.error = Failure(CdNoDevice, "cannot open " + d.name);
        return r;
    }
    r.image = IsImage(d.cdio);
    const track_t first = cdio_get_first_track_num(d.cdio);
    const track_t count = cdio_get_num_tracks(d.cdio);
    // Spans are half-open, hence the + 1 on the last sector. Data tracks are left out, so an index
    // here can differ from the disc's track number.
    if (first != CDIO_INVALID_TRACK && count != CDIO_INVALID_TRACK)
        for (track_t t = first; t < first + count; ++t)
            if (cdio_get_track_format(d.cdio, t) == TRACK_FORMAT_AUDIO)
                r.tracks.push_back(
                    {cdio_get_track_lsn(d.cdio, t), cdio_get_track_last_lsn(d.cdio, t) + 1});
    if (r.tracks.empty())
        return r; // no disc, or one without audio
    d.cdda = cdio_cddap_identify_cdio(d.cdio, CDDA_MESSAGE_FORGETIT, nullptr);
    if (!d.cdda || cdio_cddap_open(d.cdda) != 0) {
        r.tracks.clear();
        r.error = Failure(CdReadFailed, "cannot read audio from " + d.name);
        return r;
    }
    d.paranoia = cdio_paranoia_init(d.cdda);
    // The exclusive or takes NEVERSKIP out of FULL, so that paranoia may give up on a bad sector
    // rather than insist on it.
    cdio_paranoia_modeset(d.paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
    r.mode = CdMode::Stopped;
    return r;
}

CdioAudio::Loaded CdioAudio::ejectDisc(Drive& d) {
    d.release(); // the drive refuses to eject while it is held open
    if (!d.name.empty() && cdio_eject_media_drive(d.name.c_str()) == DRIVER_OP_SUCCESS) {
        Loaded r;
        r.mode = CdMode::Ejected;
        return r;
    }
    // The handles were released above, so the disc is loaded again to stay playable; the mode is
    // the one load() finds.
    Loaded r = load(d, false);
    r.error = Failure(CdUnsupported, "the drive did not eject");
    return r;
}

// Takes one step of playback: waits, ends it or reads one sector. Needs the lock held and the mode
// Playing, and returns with the lock held.
void CdioAudio::readAhead(std::unique_lock<std::mutex>& lock, Drive& d) {
    const int queued = static_cast<int>(Sdl()->SDL_GetQueuedAudioSize(sound_)) / SectorBytes;
    if (queued >= AheadSectors) {
        // At 75 sectors a second AheadSectors is 37: with 37 queued it sleeps for 37 - 18 = 19
        // sectors, so about half the reserve is left on waking. A notify cuts the sleep short.
        wake_.wait_for(lock, HearingTime(queued - AheadSectors / 2));
        return;
    }
    const auto span = std::find_if(tracks_.begin(), tracks_.end(),
                                   [&](const Span& s) { return s.end > readPos_; });
    if (span == tracks_.end()) {
        if (queued > 0) {
            wake_.wait_for(lock, HearingTime(queued));
            return;
        }
        // Played to the end: back to the start, as a fresh disc; the caller's thread closes
        // the sound device at its next look.
        mode_ = CdMode::Stopped;
        position_ = tracks_.front().start;
        ended_ = true;
        return;
    }
    if (readPos_ < span->start) { // a data track lies between
        readPos_ = span->start;
        reposition_ = true;
    }
    const std::int32_t sector = readPos_;
    const bool seek = std::exchange(reposition_, false);
    const unsigned generation = generation_;
    lock.unlock();
    if (seek)
        cdio_paranoia_seek(d.paranoia, sector, SEEK_SET);
    const std::int16_t* samples = cdio_paranoia_read_limited(d.paranoia, nullptr, ReadRetries);
    lock.lock();
    // The mode alone would miss a stop followed by a play, or a jump while playing. Going on would
    // queue the wrong sound and push the new readPos_ one sector on.
    if (generation != generation_ || mode_ != CdMode::Playing)
        return; // stopped, paused or moved while reading: the sector belongs to the old place
    static const std::array<std::int16_t, SectorBytes / 2> silence{};
    // Playing goes on with one silent sector, which keeps the count of heard sectors right; the
    // error stays until the next start or load.
    if (!samples)
        error_ = Failure(CdReadFailed, "unreadable sector " + std::to_string(sector));
    Sdl()->SDL_QueueAudio(sound_, samples ? samples : silence.data(), SectorBytes);
    ++readPos_;
}

// ---- the caller's thread ----

Status CdioAudio::ready() const {
    switch (mode_) {
    case CdMode::Closed:
        return Failure(CdNotOpen, "the CD device is not open");
    case CdMode::NotReady:
        return Failure(CdBusy, "the CD drive is busy");
    case CdMode::NoDevice:
        return Failure(CdNoDevice, "no CD drive");
    case CdMode::NoDisc:
    case CdMode::Ejected:
        return Failure(CdNoDisc, "no audio disc");
    default:
        return Status::ok();
    }
}

void CdioAudio::schedule(Job job) {
    // Needs the lock. NotReady holds off other calls until the worker is done, and the new
    // generation discards a sector still being read.
    jobs_.push_back(job);
    mode_ = CdMode::NotReady;
    ++generation_;
    wake_.notify_all();
}

std::int32_t CdioAudio::heardSector() const {
    // readPos_ is the next sector to queue, so what SDL still holds is not heard yet: 1000 with 37
    // queued gives 963.
    const int queued =
        sound_ ? static_cast<int>(Sdl()->SDL_GetQueuedAudioSize(sound_)) / SectorBytes : 0;
    return std::max(readPos_ - queued, tracks_.empty() ? 0 : tracks_.front().start);
}

Status CdioAudio::startPlaying() {
    // The device is still open when a play follows the end of the disc before status() has closed
    // it.
    if (sound_) {
        Sdl()->SDL_ClearQueuedAudio(sound_);
    } else {
        const SdlApi* sdl = Sdl();
        if (!sdl) {
            error_ = Failure(CdNoSound, SdlLoadError());
            return *error_;
        }
        if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = Failure(CdNoSound, sdl->SDL_GetError());
            return *error_;
        }
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS; // paranoia hands out samples in the machine's byte order
        want.channels = 2;
        want.samples = 2048;
        sound_ = sdl->SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!sound_) {
            error_ = Failure(CdNoSound, sdl->SDL_GetError());
            sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return *error_;
        }
        sdl->SDL_PauseAudioDevice(sound_, 0);
    }
    readPos_ = position_;
    reposition_ = true;
    ++generation_;
    // Otherwise the next status() would close the device just put to use.
    ended_ = false;
    error_.reset();
    mode_ = CdMode::Playing;
    wake_.notify_all();
    return Status::ok();
}

void CdioAudio::stopSound() {
    if (!sound_)
        return;
    Sdl()->SDL_CloseAudioDevice(sound_);
    Sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sound_ = 0;
}

bool CdioAudio::driveFound() {
    return device_.empty() ? !DefaultDrive().empty() : ::access(device_.c_str(), F_OK) == 0;
}

Status CdioAudio::open() {
    std::lock_guard guard(m_);
    if (mode_ != CdMode::Closed)
        return Status::ok();
    quit_ = false;
    error_.reset();
    // Scheduled before the thread starts, so the worker finds its first job. Success only means
    // the worker runs: what became of the drive shows in status().
    schedule(Job::Load);
    try {
        worker_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) { // no thread to be had: the drive stays closed
        jobs_.clear();
        mode_ = CdMode::Closed;
        return Error{e.code().value(), e.what()};
    }
    return Status::ok();
}

void CdioAudio::close() {
    {
        std::lock_guard guard(m_);
        if (!worker_.joinable())
            return;
        // Set under the same lock as the closing of the device, so the worker leaves its loop
        // before it could use sound_ again.
        quit_ = true;
        stopSound();
        ++generation_;
        wake_.notify_all();
    }
    worker_.join(); // waits at most for the sector being read
    std::lock_guard guard(m_);
    mode_ = CdMode::Closed;
    error_.reset();
    tracks_.clear();
    jobs_.clear();
    image_ = playWhenLoaded_ = ended_ = false;
    position_ = readPos_ = 0;
}

CdStatus CdioAudio::status() {
    std::lock_guard guard(m_);
    if (ended_) {
        ended_ = false;
        stopSound();
    }
    if (playWhenLoaded_ && mode_ != CdMode::NotReady) {
        // Dropped even when no disc was found, so a later load does not start playing unasked.
        playWhenLoaded_ = false;
        if (mode_ == CdMode::Stopped)
            (void)startPlaying(); // a failure shows in the error
    }
    CdStatus s;
    s.mode = mode_;
    s.error = error_;
    s.tracks = static_cast<int>(tracks_.size());
    if (ready() && !tracks_.empty()) {
        const std::int32_t at = mode_ == CdMode::Playing ? heardSector() : position_;
        // The track before the first one that starts beyond at. With starts 0, 15000 and 30000,
        // sector 16000 is track 2, trackFrame 1000 and frame 16000.
        const auto after = std::find_if(tracks_.begin(), tracks_.end(),
                                        [&](const Span& t) { return t.start > at; });
        const auto current = after == tracks_.begin() ? after : std::prev(after);
        s.track = static_cast<int>(current - tracks_.begin()) + 1;
        s.trackFrame = at - current->start;
        s.frame = at - tracks_.front().start;
    }
    return s;
}

Status CdioAudio::play() {
    std::lock_guard guard(m_);
    switch (mode_) {
    case CdMode::Playing:
        return Status::ok();
    case CdMode::Stopped:
    case CdMode::Paused:
        return startPlaying();
    case CdMode::NoDisc:
    case CdMode::Ejected:
        // Play without a disc looks for one again and returns at once; status() starts the music
        // if the load finds tracks.
        playWhenLoaded_ = true;
        schedule(mode_ == CdMode::Ejected ? Job::CloseTrayAndLoad : Job::Load);
        return Status::ok();
    default:
        return ready();
    }
}

Status CdioAudio::pause() {
    std::lock_guard guard(m_);
    if (Status s = ready(); !s)
        return s;
    if (mode_ != CdMode::Playing)
        return Status::ok();
    // Must come before stopSound(), or the queued sectors not yet heard would be skipped on
    // resuming.
    position_ = heardSector();
    stopSound();
    ++generation_;
    mode_ = CdMode::Paused;
    return Status::ok();
}

Status CdioAudio::stop() {
    std::lock_guard guard(m_);
    if (Status s = ready(); !s)
        return s;
    // The place is kept, not rewound; after a pause position_ already holds it.
    if (mode_ == CdMode::Playing)
        position_ = heardSector();
    stopSound();
    ++generation_;
    mode_ = CdMode::Stopped;
    return Status::ok();
}

Status CdioAudio::seekToStart() {
    return seekTrack(1);
}

Status CdioAudio::seekTrack(int track) {
    std::lock_guard guard(m_);
    if (Status s = ready(); !s)
        return s;
    if (track < 1 || track > static_cast<int>(tracks_.size()))
        return Failure(CdBadTrack, "no track " + std::to_string(track));
    const std::int32_t start = tracks_[static_cast<std::size_t>(track - 1)].start;
    if (mode_ != CdMode::Playing) {
        position_ = start;
        return Status::ok();
    }
    // Without this up to half a second of the old place would still be heard first.
    Sdl()->SDL_ClearQueuedAudio(sound_);
    readPos_ = start;
    reposition_ = true;
    ++generation_;
    wake_.notify_all();
    return Status::ok();
}

Status CdioAudio::eject() {
    std::lock_guard guard(m_);
    switch (mode_) {
    case CdMode::Closed:
    case CdMode::NotReady:
    case CdMode::NoDevice:
        return ready();
    case CdMode::Ejected:
        return Status::ok();
    default:
        break;
    }
    if (image_)
        return Failure(CdUnsupported, "an image has no tray");
    stopSound();
    // A play that status() has not yet started is called off.
    playWhenLoaded_ = false;
    schedule(Job::Eject);
    return Status::ok();
}

Status CdioAudio::closeTray() {
    std::lock_guard guard(m_);
    // With a disc loaded or a job running there is nothing to do, and that counts as success.
    if (mode_ == CdMode::Ejected || mode_ == CdMode::NoDisc) {
        schedule(Job::CloseTrayAndLoad);
        return Status::ok();
    }
    return mode_ == CdMode::Closed || mode_ == CdMode::NoDevice ? ready() : Status::ok();
}

} // namespace lumika
