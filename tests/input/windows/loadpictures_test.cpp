// The load windows' pictures: the legend (a, b, w1, w2, L, P) stays clear of the arrow and the
// hatching, and inside the picture, for loads anywhere on the member.
#include "input/windows/frmPoint.h"
#include "input/windows/frmUDL.h"
#include "inputtest.h"

using namespace corvane;
using platform::Primitive;

namespace {

const std::string TwoMembers = " 1,205,0.5,6,\"None\"\r\n 2,205,0.5,4,\"None\"\r\n";

// Every line of the drawing against every printed line of the legend, as rectangles in twips.
void checkLegendIsClear(const platform::PictureBox* box) {
    QList<QRectF> texts;
    int lines = 0;
    for (const auto& p : box->primitives()) {
        if (p.kind == Primitive::Text && !p.text.isEmpty())
            texts << QRectF(p.x1, p.y1, box->TextWidth(p.text), box->TextHeight());
        lines += p.kind == Primitive::Line;
    }
    QVERIFY(lines > 0);
    QVERIFY(!texts.isEmpty());
    const QRectF picture(0, 0, platform::twips(box->width()), platform::twips(box->height()));
    for (const QRectF& t : texts) {
        QVERIFY2(picture.contains(t),
                 qPrintable(QString("legend line outside the picture at %1").arg(t.bottom())));
        for (const auto& p : box->primitives()) {
            if (p.kind != Primitive::Line)
                continue;
            const QRectF line = QRectF(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2)).normalized();
            // A vertical or horizontal stroke has no area: widen it to the pen.
            const QRectF stroke = line.adjusted(-7, -7, 7, 7);
            QVERIFY2(!stroke.intersects(t),
                     qPrintable(QString("line %1,%2 - %3,%4 crosses the legend")
                                    .arg(p.x1)
                                    .arg(p.y1)
                                    .arg(p.x2)
                                    .arg(p.y2)));
        }
    }
}

} // namespace

class LoadPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void thePointLoadLegendIsClearOfTheArrow() {
        struct Case {
            const char* a;
            const char* p;
            int member;
        };
        const Case cases[] = {{"0", "10", 1}, {"1.5", "-10", 1}, {"3", "250.75", 2},
                              {"4", "1", 2},  {"6", "12.5", 1},  {"", "10", 1}};
        for (const Case& c : cases) {
            qInfo() << c.a << c.p << c.member;
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            test::activate(h);
            auto& w = h.forms->frmPoint();
            w.cboMember->setCurrentIndex(c.member - 1);
            test::typeInto(w.txtPtA, c.a);
            test::typeInto(w.txtPtLoad, c.p);
            checkLegendIsClear(w.picPt);
        }
    }

    void theDistributedLoadLegendIsClearOfTheHatching() {
        struct Case {
            const char* a;
            const char* b;
            const char* w1;
            const char* w2;
            int member;
        };
        const Case cases[] = {
            {"0", "6", "10", "10", 1},     // the whole member, full height
            {"0", "4", "-2.5", "-7.5", 2}, // a trapezoid, negative
            {"1.5", "3", "0", "20", 1},    // a triangle
            {"2", "2", "5", "0", 2},       // a triangle the other way
            {"0", "6", "0", "0", 1},       // no height
        };
        for (const Case& c : cases) {
            qInfo() << c.a << c.b << c.w1 << c.w2 << c.member;
            test::Harness h;
            h.write("Member.txt", TwoMembers);
            test::activate(h);
            auto& w = h.forms->frmUDL();
            w.cboMember->setCurrentIndex(c.member - 1);
            test::typeInto(w.txtUdlA, c.a);
            test::typeInto(w.txtUDLw1, c.w1);
            test::typeInto(w.txtUDLw2, c.w2);
            test::typeInto(w.txtUDLB, c.b);
            checkLegendIsClear(w.picUDL);
            test::shoot(w.picUDL, QString("udl-legend-%1-%2").arg(c.a, c.b));
        }
    }
};

QTEST_MAIN(LoadPicturesTest)
#include "loadpictures_test.moc"
