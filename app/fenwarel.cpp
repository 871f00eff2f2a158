#include "Aplicacao.h"
#include "Main.Form.h"
#include <memory>

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Fenwarel"));
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>();
    } catch (const std::exception &e) {
        // Without its settings file the tool has nothing to edit.
        Aplicacao::report(nullptr, e);
        return 1;
    }
    form->show();
    return Aplicacao::exec();
}
