/*
 * Adds the investee's fields to the shared line annex and hooks the checks that run as they
 * change. The percentage is tested against its limit when either it or the base changes. The
 * choice between internal and international decides whether the kind of entity can be filled in,
 * and a small button beside that field shows examples of what to type. Completar closes the
 * constructor, once the fields and their handlers are in place.
 */
#include "corptax/P236.h"

#include <QPushButton>

#include "common/Mensajes.h"
#include "controls/Entrada.h"

// COD is a grid column one pixel wide, so the line number stays in the grid without taking visible
// room; the four columns add up to 621 of the form's 720.
TF236::TF236(QWidget* Propietario)
    : TFAnexoLineas(Propietario,
                    {.Nombre = QStringLiteral("F236"),
                     .Titulo = QStringLiteral("Deducciones para evitar la doble imposición"),
                     .Fichero = 120,
                     .ColumnaLinea = QStringLiteral("COD"),
                     .TipoAltura = 8,
                     .Ancho = 720,
                     .Columnas = {{QStringLiteral("COD"), QStringLiteral("Entidad participada"), 1, Qt::AlignRight},
                                  {QStringLiteral("NOMENT"), QStringLiteral("Nombre"), 380, Qt::AlignLeft},
                                  {QStringLiteral("POR"), QStringLiteral("Porcentaje"), 100, Qt::AlignRight},
                                  {QStringLiteral("BAS"), QStringLiteral("Base"), 140, Qt::AlignRight}}}) {
  const int y = kArribaCampos;
  Entidad = new TEntrada(this, this,
                         {.Name = QStringLiteral("Entidad"), .Left = 8, .Top = y, .Barra = 1,
                          .Field = QStringLiteral("NOMENT"), .LongitudEdit = 40, .Mayusculas = true,
                          .Titulo = QStringLiteral("Nombre de la entidad"), .TituloEsp = 300, .EdicionWidth = 300});
  Porcentaje = new TEntrada(this, this,
                            {.Name = QStringLiteral("Porcentaje"), .Left = 8, .Top = y + 26, .Barra = 1,
                             .Field = QStringLiteral("POR"), .Tipo = Importe, .LongitudEdit = 6, .Obligatorio = true,
                             .Titulo = QStringLiteral("% Participación"), .TituloEsp = 300, .EdicionWidth = 70});
  // The choices come from Items, not from a numbered options table. Their order matters:
  // Tipo1SalidaconCambio takes 2, the second item, as international, so a new item belongs at the
  // end.
  Tipo1 = new TEntrada(this, this,
                       {.Name = QStringLiteral("Tipo1"), .Left = 8, .Top = y + 52, .Barra = 1,
                        .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPDEC"), .Tipo = Entero,
                        .Obligatorio = true, .Titulo = QStringLiteral("Tipo de Deducción"), .TituloEsp = 300,
                        .ComboWidth = 160, .Items = {QStringLiteral("Interna"), QStringLiteral("Internacional")}});
  Tipo2 = new TEntrada(this, this,
                       {.Name = QStringLiteral("Tipo2"), .Left = 8, .Top = y + 78, .Barra = 1,
                        .Field = QStringLiteral("TIPENT"), .LongitudEdit = 40,
                        .Titulo = QStringLiteral("Tipo de entidad de la que proceden las rentas"), .TituloEsp = 300,
                        .EdicionWidth = 300});
  BotonGrafico1 = new QPushButton(QStringLiteral("?"), this);
  BotonGrafico1->setObjectName(QStringLiteral("BotonGrafico1"));
  // The left edge adds the margin, the caption, the edit box and a gap of 8: 616, just right of
  // Tipo2 and on its row. Changing Tipo2's widths means changing this sum.
  BotonGrafico1->setGeometry(8 + 300 + 300 + 8, y + 78, 24, 22);
  BotonGrafico1->setAutoDefault(false);
  // Without focus the button stays out of the tab order, and a click leaves the cursor in the
  // field being typed.
  BotonGrafico1->setFocusPolicy(Qt::NoFocus);
  QObject::connect(BotonGrafico1, &QPushButton::clicked, this, [this] { BotonGrafico1Click(); });
  Entrada3 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada3"), .Left = 8, .Top = y + 104, .Barra = 1,
                           .Field = QStringLiteral("BAS"), .Tipo = Importe, .LongitudEdit = 15, .Obligatorio = true,
                           .Titulo = QStringLiteral("Base deducción"), .TituloEsp = 300, .EdicionWidth = 130});
  Porcentaje->OnSalidaconCambio = [this](QObject*) { PorcentajeSalidaconCambio(); };
  // A change of the base repeats the percentage check, so a figure over the limit is also caught
  // from here.
  Entrada3->OnSalidaconCambio = [this](QObject*) { PorcentajeSalidaconCambio(); };
  Tipo1->OnSalidaconCambio = [this](QObject*) { Tipo1SalidaconCambio(); };
  Tipo1->OnChange = [this](QObject*) { Tipo1SalidaconCambio(); };
  // The line number is hidden: after a read the entity is typed.
  Completar(Entidad);
}

// Exactly 100 passes, as does an empty field, which converts to 0. With 100.5 the user gets the
// warning, the field goes back to 0 and the focus returns to it, last of all, so that the figure
// can be typed again.
void TF236::PorcentajeSalidaconCambio() {
  if (Porcentaje->Valor().toDouble() <= 100) return;
  MensajeAviso(QStringLiteral("El porcentaje introducido no puede ser superior al 100 %"), QString());
  Porcentaje->setValor(0);
  Porcentaje->Foco();
}

// International (2) empties the kind of entity before disabling it, so no text stays behind in a
// field the user can't reach. Going back to internal enables the field again but does not bring
// the erased text back.
void TF236::Tipo1SalidaconCambio() {
  if (Tipo1->Valor().toInt() == 2) {
    Tipo2->setValor(QString());
    Tipo2->setEnabled(false);
  } else {
    Tipo2->setEnabled(true);
  }
}

// Shows a message and touches no field, so asking for help leaves the record being edited as it
// was.
void TF236::BotonGrafico1Click() {
  MensajeAyuda(QStringLiteral("Por ejemplo: mutua de seguros generales, sociedad de garantía recíproca, asociación, "
                              "sociedad cooperativa de crédito, sociedad sometida al tipo general de gravamen del "
                              "Impuesto sobre Sociedades, etc.\r\rSólo en el caso de deducciones para evitar la doble "
                              "imposicion interna"),
               500, 7);
}
