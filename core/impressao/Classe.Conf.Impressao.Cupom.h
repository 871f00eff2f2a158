#pragma once
#include <QString>
#include <memory>

class GridModel;
class TClasseConexaoConfig;
class TImpressoraCupom;

// The receipt printer's settings of this machine: the first row of the
// table conf_impressao of the local settings file, read when the object is
// made and kept in the object until salvarAlteracoes writes it back. Every
// setting has a pair of operations named after it: with a value it stores
// it in the object, without one it returns it.
class TClasseConfImpressaoCupom
{
public:
    // Throws the driver's error when the settings file or its table is missing.
    TClasseConfImpressaoCupom();
    ~TClasseConfImpressaoCupom();
    TClasseConfImpressaoCupom(const TClasseConfImpressaoCupom &) = delete;
    TClasseConfImpressaoCupom &operator=(const TClasseConfImpressaoCupom &) = delete;

    void Modelo(int value) { FModelo = value; }
    int Modelo() const { return FModelo; }
    void Porta(const QString &value) { FPorta = value; }
    QString Porta() const { return FPorta; }
    void DeviceParams(const QString &value) { FDeviceParams = value; }
    QString DeviceParams() const { return FDeviceParams; }
    void Colunas(const QString &value) { FColunas = value; }
    QString Colunas() const { return FColunas; }
    void EspacoEntreLinhas(const QString &value) { FEspacoEntreLinhas = value; }
    QString EspacoEntreLinhas() const { return FEspacoEntreLinhas; }
    void LinhasBuffer(const QString &value) { FLinhasBuffer = value; }
    QString LinhasBuffer() const { return FLinhasBuffer; }
    void LinhasPular(const QString &value) { FLinhasPular = value; }
    QString LinhasPular() const { return FLinhasPular; }
    void CortarPapel(bool value) { FCortarPapel = value; }
    bool CortarPapel() const { return FCortarPapel; }
    void ControlePorta(bool value) { FControlePorta = value; }
    bool ControlePorta() const { return FControlePorta; }
    void TraduzirTags(bool value) { FTraduzirTags = value; }
    bool TraduzirTags() const { return FTraduzirTags; }
    void IgnorarTags(bool value) { FIgnorarTags = value; }
    bool IgnorarTags() const { return FIgnorarTags; }
    void ArqLog(const QString &value) { FArqLog = value; }
    QString ArqLog() const { return FArqLog; }
    void PaginaDeCodigo(int value) { FPaginaDeCodigo = value; }
    int PaginaDeCodigo() const { return FPaginaDeCodigo; }
    void Barras_Largura(const QString &value) { FBarras_Largura = value; }
    QString Barras_Largura() const { return FBarras_Largura; }
    void Barras_Altura(const QString &value) { FBarras_Altura = value; }
    QString Barras_Altura() const { return FBarras_Altura; }
    void Barras_HRI(const QString &value) { FBarras_HRI = value; }
    QString Barras_HRI() const { return FBarras_HRI; }
    void QRCode_Tipo(const QString &value) { FQRCode_Tipo = value; }
    QString QRCode_Tipo() const { return FQRCode_Tipo; }
    void QRCode_LarguraModulo(const QString &value) { FQRCode_LarguraModulo = value; }
    QString QRCode_LarguraModulo() const { return FQRCode_LarguraModulo; }
    void QRCode_ErrorLevel(const QString &value) { FQRCode_ErrorLevel = value; }
    QString QRCode_ErrorLevel() const { return FQRCode_ErrorLevel; }
    void Logo_KC1(const QString &value) { FLogo_KC1 = value; }
    QString Logo_KC1() const { return FLogo_KC1; }
    void Logo_KC2(const QString &value) { FLogo_KC2 = value; }
    QString Logo_KC2() const { return FLogo_KC2; }
    void Logo_FatorX(const QString &value) { FLogo_FatorX = value; }
    QString Logo_FatorX() const { return FLogo_FatorX; }
    void Logo_FatorY(const QString &value) { FLogo_FatorY = value; }
    QString Logo_FatorY() const { return FLogo_FatorY; }
    void logo(const QString &value) { Flogo = value; }
    QString logo() const { return Flogo; }

    // Writes every value into the table's first row (appending it when the
    // table has none) and says so; a failure is shown in an error box and
    // goes no further.
    void salvarAlteracoes();
    // Binds the table to a grid, with Portuguese captions.
    void listarDataSet(GridModel &value);

private:
    void abrir();

    std::unique_ptr<TClasseConexaoConfig> FConexao;
    int FModelo = 0;
    QString FPorta, FDeviceParams, FColunas, FEspacoEntreLinhas, FLinhasBuffer, FLinhasPular;
    bool FCortarPapel = false, FControlePorta = false, FTraduzirTags = false, FIgnorarTags = false;
    QString FArqLog;
    int FPaginaDeCodigo = 0;
    QString FBarras_Largura, FBarras_Altura, FBarras_HRI, FQRCode_Tipo, FQRCode_LarguraModulo, FQRCode_ErrorLevel,
        FLogo_KC1, FLogo_KC2, FLogo_FatorX, FLogo_FatorY, Flogo;
};

// The steps by which every receipt window prepares its printer from the
// settings: deactivate, apply each setting (whole numbers converted from
// their texts; tags always translated, never ignored), activate. Raises on
// the first step that fails and leaves the printer deactivated.
void prepararImpressoraCupom(TImpressoraCupom &impressora, const TClasseConfImpressaoCupom &conf);
