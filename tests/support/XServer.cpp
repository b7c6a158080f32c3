/*
 * Runs Xvfb as a child process and reads its screen back from the file it keeps in a temp folder.
 * The constructor makes the folder and a pipe, starts the server and waits for the display number
 * on the pipe. An empty _display stands for every kind of failed start, and the reading methods
 * then give an empty screen or false. The destructor ends the server before it removes the folder
 * holding the screen file.
 */
#include "tests/support/XServer.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TestFolders.h"

extern char** environ;

namespace TestSupport {

namespace {

constexpr const char* XvfbPath = "/usr/bin/Xvfb";

pid_t Spawn(const std::vector<std::string>& args, int keepFd) {
    // Built before the fork, since allocating memory is not allowed in the child. The pointers
    // borrow from args, which outlives them.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // Child: only async-signal-safe calls until exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and its death signal would then never
    // come. A changed parent id shows that.
    if (getppid() != parent)
        _exit(127);
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
    }
    // The pipe is close-on-exec, so the flag is cleared here, in the child only; without this the
    // server could not write its number.
    fcntl(keepFd, F_SETFD, 0);
    execve(argv[0], argv.data(), environ);
    _exit(127);
}

// The display number the server writes to its -displayfd pipe once it listens; empty on failure.
std::string ReadDisplay(int fd, int timeoutMs) {
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (text.find('\n') == std::string::npos) {
        // The timeout starts anew with each poll, so it limits the silence between chunks, not the
        // whole wait.
        int ready = poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buf[32];
        ssize_t n = read(fd, buf, sizeof buf);
        // Zero bytes means the write end was closed before a full line came, as when exec failed
        // or the server quit.
        if (n <= 0)
            return {};
        text.append(buf, static_cast<size_t>(n));
    }
    // Cuts at the line's end: "99" and a newline become ":99".
    text.resize(text.find('\n'));
    return text.empty() ? std::string() : ":" + text;
}

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Counts the zero bits below a colour mask: 0xFF0000 gives 16. A zero mask gives 0 instead of
// looping forever.
int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

} // namespace

XServer::XServer(int width, int height) {
    if (!std::filesystem::exists(XvfbPath))
        return;
    _screenDir = MakeTempDir("xvfb-screen");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    _pid = Spawn({XvfbPath, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                  std::to_string(width) + "x" + std::to_string(height) + "x24", "-fbdir", _screenDir.string(),
                  "-nolisten", "tcp"},
                 fds[1]);
    // The parent's copy of the write end must go first, or the read would never see the end of the
    // pipe when the server dies and would wait out the timeout.
    close(fds[1]);
    if (_pid > 0)
        _display = ReadDisplay(fds[0], 10000);
    close(fds[0]);
    if (_display.empty())
        Stop();
}

XServer::~XServer() {
    Stop();
    if (!_screenDir.empty()) {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_screenDir, ec);
    }
}

void XServer::Stop() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Waiting reaps the child and makes sure it has gone before its folder is removed. The id
        // is then reset, so a second Stop does nothing.
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
}

// The server keeps its screen as an X window dump: a big-endian header, a colour table, then the pixels.
XServer::Screen XServer::ReadScreen() const {
    Screen screen;
    if (_display.empty())
        return screen;
    std::ifstream in(_screenDir / "Xvfb_screen0", std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last header field read below is number 19, which ends at byte 80, so 100 bytes cover
    // them all.
    if (data.size() < 100)
        return screen;
    auto field = [&](int i) { return Be32(data.data() + i * 4); };
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                        bitsPerPixel = field(11), bytesPerLine = field(12), red = field(14),
                        green = field(15), blue = field(16), colours = field(19);
    // Each colour table entry takes 12 bytes: a header of 160 bytes and 256 colours put the first
    // pixel at 160 + 3072 = 3232.
    const size_t start = headerSize + size_t{colours} * 12;
    // These checks keep every pixel read in the loop inside data. The size limit comes before the
    // row check, so width * 4 cannot overflow there.
    if (bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytesPerLine < width * 4 || start + size_t{bytesPerLine} * height > data.size())
        return screen;
    screen.Width = static_cast<int>(width);
    screen.Height = static_cast<int>(height);
    screen.Rgba.resize(size_t{width} * height * 4);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = data.data() + start + size_t{y} * bytesPerLine + size_t{x} * 4;
            // Byte order 0 means the lowest byte comes first; otherwise the pixel is big-endian
            // like the header.
            const std::uint32_t v = byteOrder == 0
                                        ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) |
                                              (std::uint32_t{p[1]} << 8) | p[0]
                                        : Be32(p);
            auto* out = screen.Rgba.data() + (size_t{y} * width + x) * 4;
            // With a red mask of 0xFF0000, the pixel 0x123456 gives 0x120000, shifted down by 16
            // to 0x12.
            out[0] = static_cast<std::uint8_t>((v & red) >> Shift(red));
            out[1] = static_cast<std::uint8_t>((v & green) >> Shift(green));
            out[2] = static_cast<std::uint8_t>((v & blue) >> Shift(blue));
            out[3] = 255;
        }
    return screen;
}

bool XServer::SaveScreenPng(const std::filesystem::path& file) const {
    Screen screen = ReadScreen();
    if (screen.Rgba.empty())
        return false;
    // The surface borrows the pixels without copying them, so screen has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(screen.Rgba.data(), screen.Width, screen.Height, 32,
                                                        screen.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace TestSupport
