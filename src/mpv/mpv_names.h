/*
 * Holds the strings that are passed to libmpv, grouped by when and how they are used. They are
 * null-terminated character arrays, so they go straight into mpv's C functions without conversion,
 * and being inline constexpr they can be included in several source files without clashing. A
 * misspelt value still compiles and only shows at run time, as an error code from mpv.
 */
#pragma once

// Every libmpv option, property, command and value the player uses, in one
// place. The player never spells an mpv name anywhere else.
namespace MpvName {

// ---- options set once when the core is made ----
inline constexpr char VO[] = "vo";
// With this output mpv opens no window of its own and draws through the render context that
// VideoRenderer makes.
inline constexpr char VO_LIBMPV[] = "libmpv";
inline constexpr char HWDEC[] = "hwdec";
// mpv reads its configuration files during initialisation, so this one has to be set before
// mpv_initialize.
inline constexpr char CONFIG[] = "config";
inline constexpr char LOAD_SCRIPTS[] = "load-scripts";
inline constexpr char YTDL[] = "ytdl";
inline constexpr char OSC[] = "osc";
inline constexpr char INPUT_DEFAULT_BINDINGS[] = "input-default-bindings";
inline constexpr char INPUT_VO_KEYBOARD[] = "input-vo-keyboard";
inline constexpr char LOAD_UNSAFE_PLAYLISTS[] = "load-unsafe-playlists";
// While a file is held open at its end, mpv does not unload it, so the end shows in eof-reached
// and not in an end-of-file event.
inline constexpr char KEEP_OPEN[] = "keep-open";
inline constexpr char IDLE[] = "idle";
inline constexpr char NETWORK_TIMEOUT[] = "network-timeout";
inline constexpr char STREAM_LAVF_O[] = "stream-lavf-o";
inline constexpr char CACHE_PAUSE_WAIT[] = "cache-pause-wait";
inline constexpr char DEMUXER_MAX_BYTES[] = "demuxer-max-bytes";
inline constexpr char DEMUXER_MAX_BACK_BYTES[] = "demuxer-max-back-bytes";
inline constexpr char CACHE_SECS[] = "cache-secs";
inline constexpr char TERMINAL[] = "terminal";
inline constexpr char MSG_LEVEL[] = "msg-level";
inline constexpr char AUDIO_CLIENT_NAME[] = "audio-client-name";
inline constexpr char SUB_AUTO[] = "sub-auto";
inline constexpr char AUDIO_FILE_AUTO[] = "audio-file-auto";

// ---- options and properties changed while playing ----
inline constexpr char USER_AGENT[] = "user-agent";
// This is a list option: given as one string, its entries are separated by commas, so a comma
// inside a value needs escaping.
inline constexpr char HTTP_HEADER_FIELDS[] = "http-header-fields";
inline constexpr char PAUSE[] = "pause";
inline constexpr char VOLUME[] = "volume";
// mpv's default ceiling is below MediaPlayer::MaxVolume (200), so the upper range needs this
// raised.
inline constexpr char VOLUME_MAX[] = "volume-max";
inline constexpr char AUDIO_FALLBACK_TO_NULL[] = "audio-fallback-to-null";
inline constexpr char SPEED[] = "speed";
inline constexpr char LOOP_FILE[] = "loop-file";
inline constexpr char AID[] = "aid";
inline constexpr char SID[] = "sid";
inline constexpr char SUB_VISIBILITY[] = "sub-visibility";
inline constexpr char SUB_FONT_SIZE[] = "sub-font-size";
// mpv reads eight-digit colours with alpha first, as #AARRGGBB.
inline constexpr char SUB_COLOR[] = "sub-color";
inline constexpr char SUB_BACK_COLOR[] = "sub-back-color";
inline constexpr char SUB_ASS_OVERRIDE[] = "sub-ass-override";
inline constexpr char SUB_MARGIN_Y[] = "sub-margin-y";
inline constexpr char MUTE[] = "mute";
inline constexpr char SUB_DELAY[] = "sub-delay";
inline constexpr char KEEPASPECT[] = "keepaspect";
inline constexpr char PANSCAN[] = "panscan";
inline constexpr char VIDEO_ASPECT_OVERRIDE[] = "video-aspect-override";
inline constexpr char ALANG[] = "alang";
inline constexpr char SLANG[] = "slang";

// ---- observed properties ----
inline constexpr char TIME_POS[] = "time-pos";
inline constexpr char DURATION[] = "duration";
// mpv sets this itself when it runs out of data; it is separate from pause, which holds what was
// asked for.
inline constexpr char PAUSED_FOR_CACHE[] = "paused-for-cache";
inline constexpr char EOF_REACHED[] = "eof-reached";
inline constexpr char IDLE_ACTIVE[] = "idle-active";
inline constexpr char TRACK_LIST[] = "track-list";
inline constexpr char WIDTH[] = "width";
inline constexpr char HEIGHT[] = "height";
inline constexpr char PATH[] = "path";
// The slashes lead into a sub-property. This gives the track really in use, while aid can read
// back as "auto".
inline constexpr char CURRENT_AUDIO_ID[] = "current-tracks/audio/id";
inline constexpr char CURRENT_SUB_ID[] = "current-tracks/sub/id";

// ---- commands ----
inline constexpr char CMD_LOADFILE[] = "loadfile";
inline constexpr char CMD_STOP[] = "stop";
inline constexpr char CMD_SEEK[] = "seek";
inline constexpr char SEEK_ABSOLUTE[] = "absolute";
inline constexpr char SEEK_ABSOLUTE_EXACT[] = "absolute+keyframes";

// ---- values ----
inline constexpr char YES[] = "yes";
inline constexpr char NO[] = "no";
inline constexpr char AUTO[] = "auto";
inline constexpr char INF[] = "inf";
inline constexpr char FORCE[] = "force";

// ---- track-list entries ----
inline constexpr char TRACK_ID[] = "id";
// The type entry holds one of the audio, sub or video values below.
inline constexpr char TRACK_TYPE[] = "type";
inline constexpr char TRACK_TITLE[] = "title";
inline constexpr char TRACK_LANG[] = "lang";
inline constexpr char TRACK_SELECTED[] = "selected";
inline constexpr char TRACK_AUDIO[] = "audio";
inline constexpr char TRACK_SUB[] = "sub";
inline constexpr char TRACK_VIDEO[] = "video";

} // namespace MpvName
