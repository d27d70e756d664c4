/*
 * Looks for a usable display before the toolkit starts, by really connecting to the X server's or
 * Wayland compositor's socket and closing it again. XDisplayReachable splits a DISPLAY value into
 * protocol, host and number, then tries local sockets and TCP port 6000 plus the number;
 * WaylandReachable joins the runtime directory and socket name. ChooseDisplay tries these in order
 * after any platform the user named, and may set QT_QPA_PLATFORM for the toolkit to read.
 */
#include "app/display.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vra::app {

namespace {

// How long a display on another machine may take to answer.
constexpr int kConnectTimeoutMs = 3000;

// Connects a socket, waiting at most kConnectTimeoutMs; closes it again.
bool ConnectOnce(int domain, const sockaddr* address, socklen_t length) {
    // Non-blocking, so connect returns at once and the wait below can be bounded by
    // kConnectTimeoutMs.
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool connected = ::connect(fd, address, length) == 0;
    // A pending connect is finished once the socket turns writable; SO_ERROR then tells an
    // accepted connection from a refused one.
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(fd);
    return connected;
}

// A local socket, by its path; `abstract`: in Linux's abstract namespace.
bool ConnectLocal(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    // The leading zero byte of an abstract name takes one place, so a name that would fill
    // sun_path is refused.
    if (path.empty() || path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // A file-system path counts its terminating zero byte in the length; an abstract name does
    // not, since each byte after the leading zero is part of the name.
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return ConnectOnce(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool ConnectTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    for (addrinfo* a = found; a && !connected; a = a->ai_next)
        connected = ConnectOnce(a->ai_family, a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return connected;
}

bool Set(const char* value) { return value && *value; }

bool PlatformNamedOnCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    }
    return false;
}

// The toolkit can draw on Wayland only with its Wayland platform plug-in.
bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

}  // namespace

bool XDisplayReachable(const char* display) {
    if (!Set(display)) return false;
    std::string text(display);
    // [protocol/][host]:number[.screen]
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = text.substr(0, colon);
    std::string protocol;
    // A slash before the colon separates a protocol, as in "tcp/host:0", unless the host is itself
    // a path starting with "/".
    if (const size_t slash = host.find('/'); slash != std::string::npos && host.front() != '/') {
        protocol = host.substr(0, slash);
        host = host.substr(slash + 1);
    }
    const std::string rest = text.substr(colon + 1);
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // The number must be one to six digits, followed by the end or a "." and a screen; ":10.0"
    // gives 10, ":x" and ":1a" are refused.
    if (digits == 0 || digits > 6 || (digits < rest.size() && rest[digits] != '.')) return false;
    const int number = std::atoi(rest.substr(0, digits).c_str());

    // A host that is a path names the socket; the whole value, colon and number included, is also
    // tried as a path.
    if (!host.empty() && host.front() == '/') return ConnectLocal(host, false) || ConnectLocal(text, false);
    if (host.empty() || host == "unix" || protocol == "unix") {
        // The server's local socket (abstract or in the file system); with no
        // host named, a server listening on this machine's port as well.
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (ConnectLocal(socket, true) || ConnectLocal(socket, false)) return true;
        // Only a bare ":N" falls back to TCP; "unix:N" or a named protocol stops once its local
        // sockets refuse. For example "localhost:10.0" reaches port 6010.
        if (!host.empty() || !protocol.empty()) return false;
        host = "localhost";
    }
    return ConnectTcp(host, 6000 + number);
}

bool WaylandReachable(const char* waylandDisplay, const char* runtimeDir) {
    if (!Set(waylandDisplay)) return false;
    if (waylandDisplay[0] == '/') return ConnectLocal(waylandDisplay, false);
    if (!Set(runtimeDir)) return false;
    return ConnectLocal(std::string(runtimeDir) + "/" + waylandDisplay, false);
}

DisplayChoice ChooseDisplay(bool needsScreen, int argc, char** argv) {
    if (Set(std::getenv("QT_QPA_PLATFORM")) || PlatformNamedOnCommandLine(argc, argv)) return DisplayChoice::Toolkit;
    if (XDisplayReachable(std::getenv("DISPLAY"))) return DisplayChoice::Toolkit;
    // A reachable compositor is of no use without the plug-in, so both must hold before Wayland is
    // set.
    if (WaylandReachable(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR")) && WaylandPluginInstalled()) {
        ::setenv("QT_QPA_PLATFORM", "wayland", 1);
        return DisplayChoice::Toolkit;
    }
    // The window needs a real screen, so nothing is set and the caller reports the missing
    // display.
    if (needsScreen) return DisplayChoice::None;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return DisplayChoice::Offscreen;
}

}  // namespace vra::app
