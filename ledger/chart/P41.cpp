#include "ledger/chart/P41.h"

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"

namespace {

bool Tamano1024() {
  const TAplicacion* a = ObtenerAplicacion();
  return a && a->Tamano1024;
}

}  // namespace

TF41::TF41(QWidget* Propietario)
    : TPantallaTabla(Propietario, {.Nombre = QStringLiteral("F41"),
                                   .Titulo = QStringLiteral("Terceros"),
                                   .Ancho = 600,
                                   .Alto = Altura(Tamano1024()),
                                   .Fichero = 71,
                                   .Botones = BotonesMaestroLedger(QStringLiteral("Listado de terceros")),
                                   .TopGrid = 166,
                                   .AnchoGrid = 580,
                                   .Columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 120, Qt::AlignLeft},
                                                {QStringLiteral("NOM"), QStringLiteral("Nombre"), 270, Qt::AlignLeft},
                                                {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 100, Qt::AlignLeft},
                                                {QStringLiteral("POS"), QStringLiteral("C.Postal"), 60, Qt::AlignLeft}},
                                   .TituloListado = QStringLiteral("Terceros"),
                                   .Diseno = {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1{8}16"),
                                              QStringLiteral("{1}1{4}NOM{5}Nombre{7}40{9}1"),
                                              QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}90{9}1"),
                                              QStringLiteral("{1}1{4}POS{5}C.Postal{7}110{9}1")}}) {
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"),
                         .Left = 10,
                         .Top = 50,
                         .Barra = 1,
                         .Field = QStringLiteral("COD"),
                         .LongitudEdit = 14,
                         .Mayusculas = true,
                         .Obligatorio = true,
                         .Titulo = QStringLiteral("Código"),
                         .TituloEsp = 110,
                         .EdicionWidth = 130});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"),
                         .Left = 10,
                         .Top = 78,
                         .Barra = 1,
                         .Field = QStringLiteral("NOM"),
                         .LongitudEdit = 40,
                         .Obligatorio = true,
                         .Titulo = QStringLiteral("Nombre"),
                         .TituloEsp = 110,
                         .EdicionWidth = 300});
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"),
                      .Left = 10,
                      .Top = 106,
                      .Barra = 1,
                      .Field = QStringLiteral("NIF"),
                      .Tipo = ::NIF,
                      .LongitudEdit = 15,
                      .Mayusculas = true,
                      .Titulo = QStringLiteral("N.I.F."),
                      .TituloEsp = 110,
                      .EdicionWidth = 130});
  Postal = new TEntrada(this, this,
                        {.Name = QStringLiteral("Postal"),
                         .Left = 10,
                         .Top = 134,
                         .Barra = 1,
                         .Ceros = true,
                         .Caracteres = QStringLiteral("0123456789"),
                         .Field = QStringLiteral("POS"),
                         .LongitudEdit = 5,
                         .Titulo = QStringLiteral("Código postal"),
                         .TituloEsp = 110,
                         .EdicionWidth = 60});
  // A postcode is kept with its five digits, leading zeros included.
  Postal->OnExit = [this](QObject*) {
    const QString t = Postal->Valor().toString().trimmed();
    if (!t.isEmpty() && t.size() < 5) Postal->setValor(t.rightJustified(5, QLatin1Char('0')));
  };
  Completar(Codigo, Nombre);
  Loaded();
}
