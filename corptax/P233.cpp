/*
 * Builds the form on the shared line annex: the base class receives the file, the grid columns and
 * the closing warning, then the constructor adds the entry fields and ends with Completar. The
 * kind held in Tipo1 drives the rest. Its handler opens one of the two group boxes and shuts the
 * other, so the amounts on offer match the kind chosen.
 */
#include "corptax/P233.h"

#include <QGroupBox>

#include "controls/Entrada.h"

TF233::TF233(QWidget* Propietario)
    : TFAnexoLineas(Propietario,
                    {.Nombre = QStringLiteral("F233"),
                     .Titulo = QStringLiteral("Deducciones para evitar la doble imposición"),
                     .Fichero = 131,
                     .ColumnaLinea = QStringLiteral("COD"),
                     .TipoAltura = 8,
                     .Ancho = 720,
                     .Columnas = {{QStringLiteral("NOMEMP"), QStringLiteral("Nombre de la sociedad"), 400, Qt::AlignLeft},
                                  {QStringLiteral("TIP"), QStringLiteral("Tipo de deducción"), 200, Qt::AlignLeft}},
                     .AvisaAlCerrar = true}) {
  const int y = kArribaCampos;
  Tipo1 = new TEntrada(this, this,
                       {.Name = QStringLiteral("Tipo1"), .Left = 8, .Top = y, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Field = QStringLiteral("TIP"), .Tipo = Entero, .Obligatorio = true, .TabladeOpciones = 57,
                        .Titulo = QStringLiteral("Tipo de deducción"), .TituloEsp = 170, .ComboWidth = 480});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 8, .Top = y + 26, .Barra = 1,
                         .Field = QStringLiteral("NOMEMP"), .LongitudEdit = 40,
                         .Titulo = QStringLiteral("Nombre de la sociedad"), .TituloEsp = 170, .EdicionWidth = 300});
  // Both boxes are 340 wide: the one at 4 ends at 344 and the one at 352 ends at 692, within the
  // form's 720.
  const auto grupo = [this](const QString& Nombre_, const QString& Titulo, int Left, int Top, int Alto) {
    auto* g = new QGroupBox(Titulo, this);
    g->setObjectName(Nombre_);
    g->setGeometry(Left, Top, 340, Alto);
    return g;
  };
  const auto importe = [this](QWidget* Padre, const QString& Nombre_, const char* Columna, const QString& Titulo,
                              int Top) {
    // The field's parent is its box, so Top counts from the box's edge and disabling the box
    // disables the field with it.
    return new TEntrada(this, Padre,
                        {.Name = Nombre_, .Left = 8, .Top = Top, .Barra = 1, .Field = QLatin1String(Columna),
                         .Tipo = Importe, .LongitudEdit = 15, .Titulo = Titulo, .TituloEsp = 150,
                         .EdicionWidth = 130});
  };
  GrupoNacional = grupo(QStringLiteral("GrupoNacional"), QStringLiteral("Nacional "), 4, y + 56, 82);
  Entrada2 = importe(GrupoNacional, QStringLiteral("Entrada2"), "IMPBAS", QStringLiteral("Base deducción"), 22);
  GrupoInternacional = grupo(QStringLiteral("GrupoInternacional"), QStringLiteral("Internacional"), 352, y + 56, 82);
  Entrada3 = importe(GrupoInternacional, QStringLiteral("Entrada3"), "IMPUES", QStringLiteral("Impuesto pagado"), 22);
  Entrada4 = importe(GrupoInternacional, QStringLiteral("Entrada4"), "BASINT", QStringLiteral("Base deducción"), 48);
  // Both events run the same handler; it just sets enabled states, so a second run for one choice
  // changes nothing.
  Tipo1->OnSalidaconCambio = [this](QObject*) { Tipo1SalidaconCambio(); };
  Tipo1->OnChange = [this](QObject*) { Tipo1SalidaconCambio(); };
  // The line number is hidden: after a read the kind of deduction is typed.
  Completar(Tipo1);
}

// Kind 2 opens the national box, kind 4 the international one. An empty kind converts to 0,
// matches neither range and leaves both boxes as they were. Amounts in the box being shut are not
// cleared here.
void TF233::Tipo1SalidaconCambio() {
  const int tipo = Tipo1->Valor().toInt();
  if (tipo >= 1 && tipo <= 3) {
    GrupoNacional->setEnabled(true);
    GrupoInternacional->setEnabled(false);
  } else if (tipo == 4 || tipo == 5) {
    GrupoNacional->setEnabled(false);
    GrupoInternacional->setEnabled(true);
  }
}
