// The page renderer and the window's side of it: pictures as pdftoppm draws them, files that
// cannot be drawn, and a helper that crashes, hangs or talks nonsense, which must cost a
// placeholder and never the window.
#include "app/thumbnails/page_renderer.h"
#include "app/thumbnails/thumbnail_store.h"
#include "pdf_fixtures.h"
#include "picture_pdfs.h"
#include "render/render_protocol.h"
#include "temp_folder.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// What a renderer answered for one request.
struct Outcome {
    bool rendered = false;
    QImage image;
    QString label;
};

// Asks for one page and lets the event loop run until the answer; a real render is given all
// the time a busy machine could need.
Outcome ask(PageRenderer& renderer, const PageKey& key) {
    Outcome outcome;
    bool answered = false;
    const auto on_rendered =
        QObject::connect(&renderer, &PageRenderer::rendered,
                         [&](const PageKey& got, const QImage& image, const QString& label) {
                             if (got == key) {
                                 answered = true;
                                 outcome = {true, image, label};
                             }
                         });
    const auto on_failed =
        QObject::connect(&renderer, &PageRenderer::failed, [&](const PageKey& got) {
            if (got == key)
                answered = true;
        });
    renderer.request(key);
    // QTRY_VERIFY_WITH_TIMEOUT would return from this function on failure; the caller checks.
    for (int i = 0; i < 6000 && !answered; ++i)
        QTest::qWait(50);
    QObject::disconnect(on_rendered);
    QObject::disconnect(on_failed);
    if (!answered)
        qWarning("no answer for page %d of %s", key.page, qPrintable(key.path));
    return outcome;
}

QString q(const std::string& path) {
    return QString::fromStdString(path);
}

} // namespace

class RenderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesMatchPdftoppm_data();
    void picturesMatchPdftoppm();
    void filesThatCannotBeDrawnFail_data();
    void filesThatCannotBeDrawnFail();
    void misbehavingHelperCostsOnePage_data();
    void misbehavingHelperCostsOnePage();
    void missingHelperFailsEveryRequest();
    void latestRequestFirstAndOldOnesForgotten();
    void droppedRequestsAreNeverDrawn();
    void storeKeepsPicturesWithinItsBound();
    void protocolRefusesMalformedMessages();
};

void RenderTest::picturesMatchPdftoppm_data() {
    QTest::addColumn<QList<PicturePage>>("pages");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    // 200 x 300 points fitted into 120 x 120 pixels: 80 x 120, or 120 x 80 turned.
    QTest::newRow("portrait") << QList<PicturePage>{{}} << 0 << false << QSize(120, 120)
                              << QSize(80, 120);
    QTest::newRow("second page") << QList<PicturePage>{{}, {.width = 300, .height = 150}} << 1
                                 << false << QSize(120, 120) << QSize(120, 60);
    QTest::newRow("turned 90") << QList<PicturePage>{{.rotate = 90}} << 0 << false
                               << QSize(120, 120) << QSize(120, 80);
    QTest::newRow("turned 270") << QList<PicturePage>{{.rotate = 270}} << 0 << false
                                << QSize(120, 120) << QSize(120, 80);
    QTest::newRow("upside down") << QList<PicturePage>{{.rotate = 180}} << 0 << false
                                 << QSize(120, 120) << QSize(80, 120);
    // Only the crop box shows: 100 x 100 points across the middle of the page.
    QTest::newRow("crop box") << QList<PicturePage>{{.crop = std::array{50.0, 100.0, 150.0, 200.0}}}
                              << 0 << false << QSize(90, 120) << QSize(90, 90);
    QTest::newRow("crop box turned")
        << QList<PicturePage>{{.rotate = 90, .crop = std::array{0.0, 0.0, 200.0, 100.0}}} << 0
        << false << QSize(100, 100) << QSize(50, 100);
    QTest::newRow("at 150 %") << QList<PicturePage>{{}} << 0 << false << QSize(27, 36)
                              << QSize(24, 36);
    QTest::newRow("empty password")
        << QList<PicturePage>{{}, {.rotate = 90}} << 1 << true << QSize(120, 120) << QSize(120, 80);
}

void RenderTest::picturesMatchPdftoppm() {
    QFETCH(QList<PicturePage>, pages);
    QFETCH(int, page);
    QFETCH(bool, encrypted);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    TempFolder temp;
    write_picture_pdf(temp.file("plain.pdf"), {pages.begin(), pages.end()});
    QString path = q(temp.file("plain.pdf"));
    if (encrypted) {
        // Encrypted, with an empty password to open it, as many a "protected" file is.
        path = q(temp.file("locked-open.pdf"));
        QCOMPARE(QProcess::execute("qpdf", {"--encrypt", "", "owner", "256", "--",
                                            q(temp.file("plain.pdf")), path}),
                 0);
    }
    PageRenderer renderer(TANDREL_RENDER_BINARY);
    const Outcome outcome = ask(renderer, {path, page, box});
    QVERIFY(outcome.rendered);
    QCOMPARE(outcome.image.size(), expected);
    const QImage reference = pdftoppm_page(path, page, outcome.image.size());
    QVERIFY(!reference.isNull());
    // Edges are smoothed a little differently; a turn, a crop or a scale gone wrong moves
    // whole quarters of colour.
    const double share = differing_share(outcome.image, reference, 48);
    QVERIFY2(share < 0.04, qPrintable(QString::number(share)));
}

void RenderTest::filesThatCannotBeDrawnFail_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a PDF") << "text";
    QTest::newRow("cut short") << "truncated";
    QTest::newRow("user password") << "password";
    QTest::newRow("page beyond the last") << "beyond";
    QTest::newRow("missing") << "missing";
}

void RenderTest::filesThatCannotBeDrawnFail() {
    QFETCH(QString, kind);
    TempFolder temp;
    write_picture_pdf(temp.file("good.pdf"), {{}, {}});
    const QString good = q(temp.file("good.pdf"));
    QString bad = q(temp.file("bad.pdf"));
    int page = 0;
    if (kind == "text") {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no PDF at all\n");
    } else if (kind == "truncated") {
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.read(source.size() / 3));
    } else if (kind == "password") {
        fixtures::write_pdf(bad.toStdString(),
                            {.encryption = fixtures::Encryption::Aes256, .user_password = "pw"});
    } else if (kind == "beyond") {
        bad = good;
        page = 2;
    }
    PageRenderer renderer(TANDREL_RENDER_BINARY);
    QSignalSpy rendered(&renderer, &PageRenderer::rendered);
    QVERIFY(!ask(renderer, {bad, page, {60, 60}}).rendered);
    QCOMPARE(rendered.count(), 0);
    // The renderer goes on with the next file.
    QVERIFY(ask(renderer, {good, 1, {60, 60}}).rendered);
}

void RenderTest::misbehavingHelperCostsOnePage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit_ms");
    // Killed in the middle of the page, as by a crash in poppler.
    QTest::newRow("crash") << "crash.pdf" << 60000;
    // Never answers: only the time limit ends it, so a tiny one does not depend on the
    // machine's speed.
    QTest::newRow("hang") << "hang.pdf" << 50;
    // Answers with bytes that are no reply.
    QTest::newRow("garbage") << "garbage.pdf" << 60000;
}

void RenderTest::misbehavingHelperCostsOnePage() {
    QFETCH(QString, name);
    QFETCH(int, limit_ms);
    TempFolder temp;
    write_picture_pdf(temp.file("good.pdf"), {{}});
    write_picture_pdf(temp.file(name.toStdString()), {{}});
    const QString good = q(temp.file("good.pdf"));
    PageRenderer renderer(TANDREL_RENDER_STUB);
    QVERIFY(ask(renderer, {good, 0, {40, 40}}).rendered);

    QSignalSpy failed(&renderer, &PageRenderer::failed);
    renderer.set_time_limit(std::chrono::milliseconds(limit_ms));
    renderer.request({q(temp.file(name.toStdString())), 0, {50, 50}});
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 300000);
    QCOMPARE(failed[0][0].value<PageKey>().path, q(temp.file(name.toStdString())));
    // A real page gets a limit no busy machine reaches; the helper is started again.
    renderer.set_time_limit(std::chrono::minutes(5));
    const Outcome next = ask(renderer, {good, 0, {30, 30}});
    QVERIFY(next.rendered);
    QCOMPARE(next.image.size(), QSize(20, 30));
    QCOMPARE(failed.count(), 1);
}

void RenderTest::missingHelperFailsEveryRequest() {
    TempFolder temp;
    write_picture_pdf(temp.file("good.pdf"), {{}});
    for (const QString& helper : {QString(), q(temp.file("no-such-renderer"))}) {
        PageRenderer renderer(helper);
        QSignalSpy failed(&renderer, &PageRenderer::failed);
        renderer.request({q(temp.file("good.pdf")), 0, {40, 40}});
        renderer.request({q(temp.file("good.pdf")), 0, {50, 50}});
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 2, 60000);
    }
}

void RenderTest::latestRequestFirstAndOldOnesForgotten() {
    TempFolder temp;
    write_picture_pdf(temp.file("good.pdf"), {{}});
    const QString good = q(temp.file("good.pdf"));
    PageRenderer renderer(TANDREL_RENDER_BINARY);
    QSignalSpy rendered(&renderer, &PageRenderer::rendered);
    const int asked = PageRenderer::MAX_WAITING + 6;
    // All asked in one turn of the event loop, as one paint of many rows does.
    for (int side = 1; side <= asked; ++side)
        renderer.request({good, 0, {side, side}});
    // Asked again: moves to the front rather than being drawn twice.
    renderer.request({good, 0, {asked - 10, asked - 10}});
    // The helper answers in order, so once the sentinel asked after them arrives, every
    // request that was still waiting has been answered.
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), PageRenderer::MAX_WAITING, 300000);
    QVERIFY(ask(renderer, {good, 0, {200, 200}}).rendered);
    QCOMPARE(rendered.count(), PageRenderer::MAX_WAITING + 1);
    QCOMPARE(rendered[0][0].value<PageKey>().pixels.width(), asked - 10);
    QCOMPARE(rendered[1][0].value<PageKey>().pixels.width(), asked);
    QCOMPARE(rendered[2][0].value<PageKey>().pixels.width(), asked - 1);
    // The six asked first fell off the end of the queue.
    for (const QList<QVariant>& signal : rendered)
        QVERIFY(signal[0].value<PageKey>().pixels.width() > 6);
}

void RenderTest::droppedRequestsAreNeverDrawn() {
    TempFolder temp;
    write_picture_pdf(temp.file("kept.pdf"), {{}});
    write_picture_pdf(temp.file("removed.pdf"), {{}});
    ThumbnailStore store(new PageRenderer(TANDREL_RENDER_BINARY));
    PageRenderer& renderer = *store.renderer();
    QSignalSpy rendered(&renderer, &PageRenderer::rendered);
    QSignalSpy failed(&renderer, &PageRenderer::failed);
    for (int page = 0; page < 3; ++page) {
        store.page({q(temp.file("removed.pdf")), 0, {10 + page, 10}});
        store.page({q(temp.file("kept.pdf")), 0, {10 + page, 10}});
    }
    store.keep_only({q(temp.file("kept.pdf"))});
    // Asked last first, each removed page would come before the next kept one: once the
    // three kept ones are in, a removed one not dropped would have come too.
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 3, 300000);
    QCOMPARE(failed.count(), 0);
    for (const QList<QVariant>& signal : rendered)
        QCOMPARE(signal[0].value<PageKey>().path, q(temp.file("kept.pdf")));
    // What was drawn is kept: asking again costs nothing.
    const auto shown = store.page({q(temp.file("kept.pdf")), 0, {11, 10}});
    QCOMPARE(shown.state, ThumbnailStore::Shown::State::Ready);
    QCOMPARE(shown.image.height(), 10);
}

void RenderTest::storeKeepsPicturesWithinItsBound() {
    TempFolder temp;
    write_picture_pdf(temp.file("many.pdf"), std::vector<PicturePage>(30));
    const qsizetype bound = 100 * 1024;
    ThumbnailStore store(new PageRenderer(TANDREL_RENDER_BINARY), bound);
    QSignalSpy changed(&store, &ThumbnailStore::changed);
    // 60 x 90 pixels of 4 bytes: 21,600 bytes each, 30 of them far beyond the bound.
    for (int page = 0; page < 30; ++page)
        store.page({q(temp.file("many.pdf")), page, {60, 90}});
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 30, 300000);
    QVERIFY(store.cached_bytes() <= bound);
    QVERIFY(store.cached_bytes() >= 4 * 21600);
    // The latest pictures stay; the first ones made room.
    QCOMPARE(store.page({q(temp.file("many.pdf")), 0, {60, 90}}).state,
             ThumbnailStore::Shown::State::Ready);
}

void RenderTest::protocolRefusesMalformedMessages() {
    using namespace render_protocol;
    // A well-formed reply goes through whole.
    Reply good{7, Status::Rendered, "iv", 2, 3, QByteArray(2 * 3 * 4, '\x7f')};
    QByteArray buffer = encode(good) + QByteArray("\0\0", 2);
    const auto body = take_frame(buffer);
    QVERIFY(body);
    QCOMPARE(buffer.size(), 2);
    const auto decoded = decode_reply(*body);
    QVERIFY(decoded);
    QCOMPARE(decoded->label, QString("iv"));
    QCOMPARE(decoded->pixels, good.pixels);
    // An incomplete frame waits for the rest; a length no reply can have ends the talk.
    QByteArray partial = encode(good).left(10);
    QVERIFY(!take_frame(partial));
    QCOMPARE(partial.size(), 10);
    QByteArray huge("\xff\xff\xff\xff", 4);
    QVERIFY_THROWS_EXCEPTION(std::length_error, take_frame(huge));

    struct Case {
        const char* what;
        Reply reply;
    };
    const Case bad[] = {
        {"fewer pixels than the size", {1, Status::Rendered, {}, 2, 3, QByteArray(20, 'x')}},
        {"more pixels than the size", {1, Status::Rendered, {}, 2, 3, QByteArray(28, 'x')}},
        {"no size", {1, Status::Rendered, {}, 0, 0, {}}},
        {"beyond the largest side", {1, Status::Rendered, {}, MAX_SIDE + 1, 1, QByteArray()}},
        {"pixels with a failure", {1, Status::Failed, {}, 1, 1, QByteArray(4, 'x')}},
    };
    for (const Case& c : bad) {
        QByteArray framed = encode(c.reply);
        QVERIFY2(!decode_reply(*take_frame(framed)), c.what);
    }
    QByteArray unknown_status = encode(Reply{1, Status::Failed, {}, 0, 0, {}});
    unknown_status[4 + 8] = 9;
    QVERIFY(!decode_reply(*take_frame(unknown_status)));
    QByteArray trailing = encode(Reply{1, Status::Failed, {}, 0, 0, {}}).mid(4) + "x";
    QVERIFY(!decode_reply(trailing));

    QVERIFY(decode_request(encode(Request{1, "a.pdf", 0, 10, 10}).mid(4)));
    QVERIFY(!decode_request(encode(Request{1, "a.pdf", 0, 0, 10}).mid(4)));
    QVERIFY(!decode_request(encode(Request{1, "a.pdf", 0, 10, MAX_SIDE + 1}).mid(4)));
    QVERIFY(!decode_request(encode(Request{1, "a.pdf", 0, 10, 10}).mid(4, 12)));
}

QTEST_MAIN(RenderTest)
#include "render_test.moc"
