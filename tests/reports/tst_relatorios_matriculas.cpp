// placeholder
#include <QTest>
class TestRelatoriosMatriculas : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestRelatoriosMatriculas)
#include "tst_relatorios_matriculas.moc"
