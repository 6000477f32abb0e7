/*
 * Plays an alarm file through the toolkit first and then through external programs in the order
 * listed, stopping at the first that starts. IsPlaying covers both routes, and Play uses it to
 * drop overlapping requests.
 */
#include "corekit/ui/AlarmPlayer.h"

#include <wx/log.h>
#include <wx/sound.h>

#include "corekit/services/Failure.h"

AlarmPlayer::AlarmPlayer(bool useToolkitSound, std::vector<wxString> programs)
    : m_useToolkitSound(useToolkitSound), m_programs(std::move(programs)) {}

AlarmPlayer::~AlarmPlayer() {
    // wxSound::Stop is static and acts on whatever the toolkit plays, so it is called only if this
    // player started a sound.
    if (m_sound) wxSound::Stop();
}

bool AlarmPlayer::PlayWithToolkit(const wxString& path) {
    if (!m_useToolkitSound) return false;
    wxLogNull quiet;  // without a backend the toolkit complains; the programs are tried next
    auto sound = std::make_unique<wxSound>();
    if (!sound->Create(path) || !sound->Play(wxSOUND_ASYNC)) return false;
    m_sound = std::move(sound);
    return true;
}

void AlarmPlayer::Play(const wxString& path) {
    if (IsPlaying()) return;
    m_sound.reset();
    if (PlayWithToolkit(path)) return;
    for (const wxString& program : m_programs) {
        const wxString file = ExternalProgram::FindOnPath(program);
        if (!file.empty() && m_program.Start(file, {path})) return;
    }
    if (!m_reportedNoPlayer) SLog(L"No sound player could play %ls", static_cast<const wchar_t*>(path.wc_str()));
    // Set after the first failure, so a repeating alarm does not fill the log.
    m_reportedNoPlayer = true;
}

bool AlarmPlayer::IsPlaying() const { return (m_sound && wxSound::IsPlaying()) || m_program.IsRunning(); }

void InstallAlarmPlayer() { SetSoundPlayer(std::make_unique<AlarmPlayer>()); }
