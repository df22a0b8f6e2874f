#pragma once

// A server of the picture tests on loopback, one address per way an avatar can be or fail:
// good.png, broken.png (no picture), strange (a type nothing decodes), forbidden.png (403),
// slow.png (2.5 s), huge.png (9 MiB, its length said first), unsized.png (good.png in chunks,
// its length not said), endless.png (sent in chunks with no length, never ending); any other
// path is 404.
#include <QBuffer>
#include <QImage>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

class AvatarServer
{
public:
    AvatarServer()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        image.save(&png, "PNG");
        const std::string pngBytes = png.data().toStdString();
        goodPngSize_ = static_cast<qint64>(pngBytes.size());
        server_.Get("/good.png", [pngBytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(pngBytes, "image/png");
        });
        server_.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not a picture", "image/png");
        });
        server_.Get("/strange", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("????", "image/x-nameart-test");
        });
        server_.Get("/forbidden.png",
                    [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
        server_.Get("/slow.png", [pngBytes](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            res.set_content(pngBytes, "image/png");
        });
        server_.Get("/huge.png", [pngBytes](const httplib::Request&, httplib::Response& res) {
            res.set_content(pngBytes + std::string(9 * 1024 * 1024, '\0'), "image/png");
        });
        server_.Get("/unsized.png", [pngBytes](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("image/png",
                                             [pngBytes](size_t, httplib::DataSink& sink) {
                                                 sink.write(pngBytes.data(), pngBytes.size());
                                                 sink.done();
                                                 return true;
                                             });
        });
        server_.Get("/endless.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int waited = 0; !server_.is_running() && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AvatarServer()
    {
        server_.stop();
        thread_.join();
    }
    // The address of a path here, escaped as the friend list has it.
    std::string address(const std::string& path) const
    {
        return R"(http:\/\/127.0.0.1:)" + std::to_string(port_) + R"(\/)" + path;
    }
    // The same address, as fetched.
    std::string plainAddress(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    // The size of good.png, and of unsized.png, in bytes.
    qint64 goodPngSize() const { return goodPngSize_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    qint64 goodPngSize_ = 0;
};
