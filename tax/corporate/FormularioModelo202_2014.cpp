/*
 * Shows a corporate-tax instalment return as entries laid over a drawing of its two pages, and
 * saves it, calculates it, and makes its file and its draft. Year, period and declaration type
 * form the key; reading it fills the labels and, for a new declaration, proposes values. Leaving a
 * box copies the whole form into a TCasillas202, runs one rule on it and writes back what changed.
 * The file and the draft both start with a save and then read the stored declaration by the key
 * kept in EjercicioTemporal, PeriodoTemporal and TipoDecTemporal, since saving clears the screen.
 */
#include "tax/corporate/FormularioModelo202_2014.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/DireccionesAEAT.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/FormularioDocumentos.h"
#include "tax/PaginaModelo.h"
#include "tax/PantallasModelos.h"
#include "tax/data/corporate/CalculoModelo202.h"
#include "tax/data/corporate/DatosModelo202.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/FuncionModelos.h"
#include "tax/data/ModosImpresion.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/corporate/SalidaModelo202.h"

namespace {

constexpr int kAncho = 780;

// The numbers left out have no entry in Casilla, so a loop from 1 to 42 has to test this or the
// pointer before it uses a box.
bool HayCasilla(int n) { return n >= 1 && n <= 42 && n != 10 && n != 11 && n != 12 && n != 15 && n != 35 && n != 41; }
// These boxes are created as plain numbers; the rest are amounts.
bool Porcentaje(int n) { return n == 17 || n == 21 || n == 24 || n == 29; }
// The boxes the calculation fills: never typed.
bool Calculada(int n) {
  for (int c : {3, 13, 18, 22, 23, 25, 26, 32, 34, 38, 39})
    if (n == c) return true;
  return false;
}

// The place in the second list is the function number. The two empty texts hold places 4 and 5,
// which keeps the file at 6 and the draft at 7, the numbers Barra1Funcion tests.
QStringList Botones202() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar Modelo"), QStringLiteral("Borrado*Borrar Modelo"),
                        QStringLiteral("Nuevo*Inicializar Datos"), QString(), QString(),
                        QStringLiteral("Fichero*Generar fichero presentanción telemática"),
                        QStringLiteral("Borrador*Borrador del Documento")});
}

// An element that is not on the page, or a page not loaded, still gives a label, one pixel in size
// and hidden. Callers can therefore set its text without testing for null.
QLabel* Rotulo(TPaginaModelo* Hoja, const QString& Nombre, const QString& Elemento) {
  const QRect c = Hoja->Caja(Elemento);
  auto* l = new QLabel(Hoja);
  l->setObjectName(Nombre);
  l->setGeometry(c.isEmpty() ? QRect(0, 0, 1, 1) : c);
  if (c.isEmpty()) l->hide();
  return l;
}

// A checked mark is the text "*" and an unchecked one is empty. The tests of Negativa and of the
// volume marks compare with that same text.
QString Marca(bool Si) { return Si ? QStringLiteral("*") : QString(); }

QString BDatosAplicacion() {
  const TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

}  // namespace

// The order matters: the pages are loaded before any entry asks them for its box, and the entries
// exist before the bar and the handlers that use them are connected.
TFModelo202_2014::TFModelo202_2014(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F155"));
  setWindowTitle(QStringLiteral("Modelo 202"));
  resize(kAncho, AlturaVentana(15, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioModelo(this);
  // The declarations belong to the open company: its field stays hidden
  // and out of the bar.
  Empresa = new TEntrada(this, this,
                         {.Name = QStringLiteral("Empresa"), .Left = 8, .Top = 68, .Tipo = Entero, .LongitudEdit = 4,
                          .Titulo = QStringLiteral("Empresa"), .TituloEsp = 60, .EdicionWidth = 50, .Enabled = false,
                          .Visible = false});
  Empresa->setValor(1);
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 150, .Top = 40, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Field = QStringLiteral("PER"), .Tipo = Entero,
                          .Obligatorio = true, .Titulo = QStringLiteral("Periodo"), .TituloEsp = 60, .ComboWidth = 150,
                          .Items = {QStringLiteral("1P - 20 Abril"), QStringLiteral("2P - 20 Octubre"),
                                    QStringLiteral("3P - 20 Diciembre")}});
  // Values count from 1: 1 is an ordinary declaration and 2 a complementary one. 0, nothing
  // chosen, is treated as ordinary further down.
  TipoDeclaracion = new TEntrada(this, this,
                                 {.Name = QStringLiteral("TipoDeclaracion"), .Left = 380, .Top = 40, .Barra = 1,
                                  .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPDEC"), .Tipo = Entero,
                                  .Titulo = QStringLiteral("Tipo declaración"), .TituloEsp = 110, .ComboWidth = 150,
                                  .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria")}});
  FechaEmision = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaEmision"), .Left = 8, .Top = 68, .Barra = 1,
                               .Field = QStringLiteral("FECEMI"), .Tipo = Fecha, .Titulo = QStringLiteral("Fecha emisión"),
                               .TituloEsp = 100, .EdicionWidth = 80});
  // Left adds up the date entry before it: 8 of margin, 100 of title, 80 of edit and 78 of gap, so
  // 266. A change in the widths of FechaEmision has to be carried here.
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Left = 8 + 100 + 80 + 78, .Top = 68, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = QStringLiteral("MODPAG"), .Tipo = Entero,
                            .Obligatorio = true, .Titulo = QStringLiteral("Forma de pago"), .TituloEsp = 100,
                            .ComboWidth = 150,
                            .Items = {QStringLiteral("Adeudo en cuenta"), QStringLiteral("Domiciliación")}});
  NRC = new TEntrada(this, this,
                     {.Name = QStringLiteral("NRC"), .Left = 530, .Top = 68, .Barra = 1, .Field = QStringLiteral("NRC"),
                      .LongitudEdit = 22, .Mayusculas = true, .Titulo = QStringLiteral("N.R.C."), .TituloEsp = 50,
                      .EdicionWidth = 180});

  // Our own drawing of the form's two pages, one under the other.
  Desplazamiento = new QScrollArea(this);
  Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
  // Starts at 100, below the heading entries, and leaves 4 at the foot: a window 600 high gives
  // 496. The floor of 180 keeps a usable area when the window is very low.
  Desplazamiento->setGeometry(4, 100, kAncho - 8, qMax(180, height() - 104));
  Pagina = new TPaginaModelo;
  Pagina->setObjectName(QStringLiteral("Pagina1"));
  Pagina2 = new TPaginaModelo;
  Pagina2->setObjectName(QStringLiteral("Pagina2"));
  ApilarPaginasModelo(Desplazamiento, {Pagina, Pagina2});
  // When the drawing cannot be had the pages stay unloaded, but the constructor still builds every
  // entry, so that no pointer is left null. PrimeraVez then closes the window.
  NoGraficos = !ComprobarDescargaModelo(QStringLiteral("202_14"));
  if (!NoGraficos) {
    const QString fichero = DefinicionModelo(QStringLiteral("MODELO202_14"));
    Pagina->Cargar(fichero, QStringLiteral("Modelo202_14"), QStringLiteral("Pagina1"));
    Pagina2->Cargar(fichero, QStringLiteral("Modelo202_14"), QStringLiteral("Pagina2"));
  }
  // Each field on its item's box, on the page that has it.
  auto campo = [this](const QString& Nombre, const QString& Columna, const QString& Elemento, TEntradaTipo Clase,
                      TTipoEntrada Entrada = TeEdit, const QStringList& Items = {}) {
    // The first page is tried, then the second. An element found on neither gives an entry with an
    // empty box: it is created and bound to its column all the same, but hidden.
    TPaginaModelo* hoja = Pagina;
    QRect c = Pagina->Caja(Elemento);
    if (c.isEmpty()) {
      hoja = Pagina2;
      c = Pagina2->Caja(Elemento);
    }
    auto* e = new TEntrada(this, hoja,
                           {.Name = Nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .TipoEntrada = Entrada,
                            .Field = Columna, .Tipo = Clase, .Titulo = QString(), .TituloEsp = 0,
                            .EdicionWidth = qMax(c.width(), 40), .ComboWidth = qMax(c.width(), 60), .Items = Items});
    if (c.isEmpty()) e->setVisible(false);
    return e;
  };
  FechaInicio = campo(QStringLiteral("FechaInicio"), QStringLiteral("FECINI"), QStringLiteral("EtiFechaInicio"), Fecha);
  // DATAD5 keeps the position in this list and not the rate: "25" is 4 and "0" is 12. Putting a
  // rate in the middle would change the meaning of declarations already stored.
  TipoGravamen = campo(QStringLiteral("TipoGravamen"), QStringLiteral("DATAD5"), QStringLiteral("EtiGravamen"), Entero,
                       TeOpciones,
                       {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("19"), QStringLiteral("25"),
                        QStringLiteral("30"), QStringLiteral("35"), QStringLiteral("20/25"), QStringLiteral("04/30"),
                        QStringLiteral("20/30"), QStringLiteral("25/30"), QStringLiteral("35/30"), QStringLiteral("0"),
                        QStringLiteral("15/20")});
  // The marks in the page's order: DATAD0 to DATAD4, then DATAD6 to DATAD9.
  TEntrada** marcas[9] = {&Marca0, &Reducida, &PorVolumen, &Cooperativa, &Varios,
                          &MasDe10, &MasDe20, &MasDe60, &MasDel85};
  static const char* const kNombres[9] = {"Marca0",  "Reducida", "PorVolumen", "Cooperativa", "Varios",
                                          "MasDe10", "MasDe20",  "MasDe60",    "MasDel85"};
  // The three tables go by the same index. The columns jump from 4 to 6 because DATAD5 is the
  // rate, while the page elements do not: index 5 is MasDe10, on column DATAD6 and element
  // EtiMarca5.
  static constexpr int kColumnas[9] = {0, 1, 2, 3, 4, 6, 7, 8, 9};
  for (int i = 0; i < 9; ++i)
    *marcas[i] = campo(QLatin1String(kNombres[i]), QStringLiteral("DATAD%1").arg(kColumnas[i]),
                       QStringLiteral("EtiMarca%1").arg(i), TEntradaTipo::Texto, TeCheck);
  for (int n = 1; n <= 42; ++n) {
    if (!HayCasilla(n)) continue;
    // One number ties the entry, the column and the drawing together: 7 gives Casilla7, CAS7 and
    // EtiCasilla7.
    Casilla[n] = campo(QStringLiteral("Casilla%1").arg(n), QStringLiteral("CAS%1").arg(n),
                       QStringLiteral("EtiCasilla%1").arg(n), Porcentaje(n) ? TEntradaTipo::Numero : Importe);
    if (Calculada(n)) Casilla[n]->setEnabled(false);
  }
  Justificante =
      campo(QStringLiteral("Justificante"), QStringLiteral("JUS"), QStringLiteral("EtiJustificante"), TEntradaTipo::Texto);
  Justificante->setLongitudEdit(13);
  Negativa = campo(QStringLiteral("Negativa"), QStringLiteral("NEG"), QStringLiteral("EtiNegativa"), TEntradaTipo::Texto,
                   TeCheck);
  ImporteIngreso =
      campo(QStringLiteral("ImporteIngreso"), QStringLiteral("IMP"), QStringLiteral("EtiImporte"), Importe);
  // Not typed: AplicarCalculo writes it from the result of the rule.
  ImporteIngreso->setEnabled(false);

  Nif = Rotulo(Pagina, QStringLiteral("Nif"), QStringLiteral("EtiNif"));
  Nombre = Rotulo(Pagina, QStringLiteral("Nombre"), QStringLiteral("EtiNombre"));
  CNAE = Rotulo(Pagina, QStringLiteral("CNAE"), QStringLiteral("EtiCNAE"));
  EtiEjercicio = Rotulo(Pagina, QStringLiteral("EtiEjercicio"), QStringLiteral("EtiEjercicio"));
  EtiPeriodo = Rotulo(Pagina, QStringLiteral("EtiPeriodo"), QStringLiteral("EtiPeriodo"));
  CCC = Rotulo(Pagina2, QStringLiteral("CCC"), QStringLiteral("EtiCCC"));
  EtiAdeudo = Rotulo(Pagina2, QStringLiteral("EtiAdeudo"), QStringLiteral("EtiAdeudo"));
  EtiDomiciliacion = Rotulo(Pagina2, QStringLiteral("EtiDomiciliacion"), QStringLiteral("EtiDomiciliacion"));
  EtiComplementaria = Rotulo(Pagina2, QStringLiteral("EtiComplementaria"), QStringLiteral("EtiComplementaria"));

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Errores152");

  // TipoDeclaracion is the third key field given to the bar, which is the 3 passed to
  // SalidaCampoClave elsewhere.
  AplicarBarraModelo(Barra1, 431, Botones202(), {Ejercicio, Periodo, TipoDeclaracion}, FechaEmision);
  ConectarModeloPeriodico(this);
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnNuevo = [this](QObject*) { LimpiarEtiquetas202(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { LimpiarEtiquetas202(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  // The handler acts on each change, without waiting for the field to be left. m is captured by
  // value, because the loop variable is gone by the time the handler runs.
  for (TEntrada* m : {MasDe10, MasDe20, MasDe60}) m->OnChange = [this, m](QObject*) { MarcaCifraCambiada(m); };
  // Gives one rule to a group of boxes. The handlers copy the function pointer, so they go on
  // working after this local helper has ended.
  auto salida = [this](std::initializer_list<int> Cajas, void (*Regla)(TCasillas202&)) {
    for (int n : Cajas) Casilla[n]->OnSalidaconCambio = [this, Regla](QObject*) { AplicarCalculo(Regla); };
  };
  salida({1, 2}, &Casilla1SalidaconCambio);
  salida({4, 5, 6, 7, 8, 9, 36, 37}, &SalidaBloqueB);
  salida({16, 17, 40}, &SalidaBloque2);
  salida({19, 20, 21, 24, 42}, &SalidaBloque3);
  salida({27, 28, 29, 30, 31}, &CalculoModelo);
  salida({33}, &Casilla33SalidaconCambio);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Sets the starting state of the fields that depend on the type. With no type chosen yet, boxes
  // 2 and 31 and the receipt number start disabled.
  TipoDeclaracionSalidaconCambio();
  Desplazamiento->verticalScrollBar()->setValue(0);
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TFModelo202_2014::PrimeraVez() {
  if (NoGraficos) {
    // The close is left to the event loop, so that the opening of the window can finish first.
    // With this as context, the call is dropped if the window is destroyed before it runs.
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  LimpiarEtiquetas202();
  const int hoy = FechaHoy();
  // Dates are whole numbers in the form year, month, day: 20140415 / 10000 is 2014, and 20140415 /
  // 100 % 100 is 4, the month from which the period is proposed.
  Ejercicio->setValor(hoy / 10000);
  Periodo->setValor(PeriodoPropuestoModelo202(hoy / 100 % 100));
  EjercicioSalidaconCambio();
  EtiPeriodo->setText(QString::number(Periodo->Valor().toInt()) + QLatin1Char('P'));
  TipoDeclaracion->setValor(1);
  TipoDeclaracionSalidaconCambio();
  // Acts as if the last key field had been left, which makes the bar look for the declaration. The
  // whole key must be on the screen by then.
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

// Labels are not bound to columns, so the bar does not clear them. Year and period are written
// again at once, because they come from the key, which may still be on the screen.
void TFModelo202_2014::LimpiarEtiquetas202() {
  for (QLabel* l : {Nif, Nombre, CNAE, EtiEjercicio, EtiPeriodo, CCC, EtiAdeudo, EtiDomiciliacion, EtiComplementaria})
    l->clear();
  Desplazamiento->verticalScrollBar()->setValue(0);
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  if (ano != 0) EtiEjercicio->setText(QString::number(ano));
  if (per != 0) EtiPeriodo->setText(QString::number(per) + QLatin1Char('P'));
}

void TFModelo202_2014::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  if (ano != 0) EtiEjercicio->setText(QString::number(ano));
}

// A refused period goes back to 0 with its label cleared and the focus returned, so the refused
// value cannot stay in the key. An accepted 2 is shown as "2P".
void TFModelo202_2014::PeriodoSalidaconCambio() {
  const int per = Periodo->Valor().toInt();
  if (!PeriodoModelo202Admitido(Ejercicio->Valor().toInt(), per)) {
    MensajeAviso(QLatin1String(kPeriodoModelo202Rehusado1), QString::fromUtf8(kPeriodoModelo202Rehusado2));
    Periodo->setValor(0);
    EtiPeriodo->clear();
    Periodo->Foco();
    return;
  }
  EtiPeriodo->setText(per == 0 ? QString() : QString::number(per) + QLatin1Char('P'));
}

// Only a complementary declaration can take an amount already paid, in box 2 or 31, and the
// receipt number of the earlier one. This only enables or disables the fields; their values are
// left alone.
void TFModelo202_2014::TipoDeclaracionSalidaconCambio() {
  const bool complementaria = TipoDeclaracion->Valor().toInt() > 1;
  Casilla[2]->setEnabled(complementaria);
  Casilla[31]->setEnabled(complementaria);
  Justificante->setEnabled(complementaria);
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
}

void TFModelo202_2014::FormaPagoSalidaconCambio() {
  // All is cleared before the form of payment is looked at, so the early return for no choice
  // leaves no account or cross from the one before.
  CCC->clear();
  EtiAdeudo->clear();
  EtiDomiciliacion->clear();
  NRC->setVisible(false);
  const int forma = FormaPago->Valor().toInt();
  if (forma != 1 && forma != 2) return;
  const QString iban = DatosEmpresaActual().IBANHacienda.trimmed();
  // An empty account is not sent to be formatted; the label just stays blank.
  CCC->setText(iban.isEmpty() ? QString() : CCCaIBAN(iban, true));
  (forma == 1 ? EtiAdeudo : EtiDomiciliacion)->setText(QStringLiteral("X"));
  // The code goes with a debit to the account, so the field is hidden for the other form of
  // payment.
  NRC->setVisible(forma == 1);
}

void TFModelo202_2014::MarcaCifraCambiada(TEntrada* Marcada) {
  // Leaves at once when the mark was taken off. This also ends the chain if clearing another mark
  // below fires that mark's own OnChange.
  if (Marcada->Valor().toString() != QLatin1String("*")) return;
  for (TEntrada* m : {MasDe10, MasDe20, MasDe60})
    if (m != Marcada && m->Valor().toString() == QLatin1String("*")) m->setValor(QString());
}

// The rules know nothing of the screen: they take and change a TCasillas202. All the boxes are
// copied in, and not just the one left, so a rule can use any of them.
void TFModelo202_2014::AplicarCalculo(void (*Regla)(TCasillas202&)) {
  TCasillas202 c;
  for (int n = 1; n <= 42; ++n)
    if (Casilla[n]) c.Casilla[n] = Casilla[n]->Valor().toDouble();
  c.ImporteIngreso = ImporteIngreso->Valor().toDouble();
  c.Negativa = Negativa->Valor().toString() == QLatin1String("*");
  Regla(c);
  // Compared in whole cents, so a box is rewritten only when its amount really changes: 10.00
  // against 10.004 is 1000 on both sides and stays. Rounding is needed because 0.29 * 100 falls
  // just under 29 in binary and a plain cut would give 28.
  for (int n = 1; n <= 42; ++n)
    if (Casilla[n] && std::llround(Casilla[n]->Valor().toDouble() * 100.0) != std::llround(c.Casilla[n] * 100.0))
      Casilla[n]->setValor(c.Casilla[n]);
  ImporteIngreso->setValor(c.ImporteIngreso);
  Negativa->setValor(Marca(c.Negativa));
}

// Brings start date, rate, marks and amount from the ordinary declaration of the same year and
// period. If there is none, the screen is left as it is.
void TFModelo202_2014::CopiarOrdinaria() {
  TFilaDatos f;
  if (!LeerDeclaracion202(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), 1, f)) return;
  FechaInicio->setValor(f.value(QStringLiteral("FECINI")).toInt());
  // Indexed by the DATAD number. Place 5 is null because that column is the rate, and the loop
  // deals with 5 before it uses the pointer.
  TEntrada* marcas[10] = {Marca0, Reducida, PorVolumen, Cooperativa, Varios, nullptr, MasDe10, MasDe20, MasDe60, MasDel85};
  for (int i = 0; i <= 9; ++i) {
    const QVariant v = f.value(QStringLiteral("DATAD%1").arg(i));
    if (i == 5) TipoGravamen->setValor(v.toInt());
    else marcas[i]->setValor(v.toString().trimmed());
  }
  const double importe = f.value(QStringLiteral("IMP")).toDouble();
  // Box 3 tells which way the ordinary declaration was calculated. With 180.00 there, its amount
  // goes to box 2; with 0 it goes to box 31.
  const bool bloque1 = std::llround(f.value(QStringLiteral("CAS3")).toDouble() * 100.0) != 0;
  Casilla[bloque1 ? 2 : 31]->setValor(importe);
}

void TFModelo202_2014::Barra1DespuesdeLeer() {
  CargarEmpresaActual();
  const TEmpresaActual& e = DatosEmpresaActual();
  Nif->setText(e.NIF);
  Nombre->setText(e.Nombre);
  CNAE->setText(CNAEDeclaracion(e));
  // Proposals are made only for a declaration not yet stored; a stored one keeps its values and
  // only has its labels refreshed.
  if (Barra1->Insertar) {
    const int ano = Ejercicio->Valor().toInt();
    const int per = Periodo->Valor().toInt();
    try {
      if (Confirmar(QStringLiteral("El modelo 202 no está grabado"), QStringLiteral("¿Desea realizar el cálculo?"),
                    true)) {
        // The order counts. The company's rate and the base come first, the ordinary declaration
        // may then replace the rate and marks, and the calculation runs last so that it sees them
        // all.
        const TGravamenModelo202 g = GravamenModelo202(e.CaracteristicasSOC);
        Reducida->setValor(Marca(g.Reducida));
        TipoGravamen->setValor(g.TipoGravamen);
        double base = Casilla[1]->Valor().toDouble();
        // base starts as the value on the screen, and the box is written only when a base was
        // found.
        if (LeerBaseModelo202(ano, per, base)) Casilla[1]->setValor(base);
        if (TipoDeclaracion->Valor().toInt() == 2) CopiarOrdinaria();
        AplicarCalculo(&Casilla1SalidaconCambio);
      }
      int inicio = 0;
      // Done even when the user declined the calculation, and after CopiarOrdinaria, so a start
      // date found here replaces the copied one. An error thrown above skips it.
      if (LeerInicioModelo202(ano, per, inicio)) FechaInicio->setValor(inicio);
    } catch (const ErrorPrograma& x) {
      MensajeAviso(x.Mensaje());
    }
    // 0 means that there is nothing to propose, and the field is left alone.
    const int forma = FormaPagoPropuestaModelo202(e.ModalidadPagoAEAT, e.IBANHacienda);
    if (forma != 0) FormaPago->setValor(forma);
    FechaEmision->setValor(FechaHoy());
  }
  // Needed for stored declarations too: the account, the crosses and the enabled fields follow
  // from the values just read and are not stored themselves.
  FormaPagoSalidaconCambio();
  TipoDeclaracionSalidaconCambio();
}

// Keeps the key before the save clears the screen; Barra1DespuesdeGrabar puts it back from here. A
// type of 0 is kept as 1, the ordinary one.
void TFModelo202_2014::Barra1AntesdeGrabar(bool&) {
  EjercicioTemporal = Ejercicio->Valor().toInt();
  PeriodoTemporal = Periodo->Valor().toInt();
  TipoDecTemporal = qMax(1, TipoDeclaracion->Valor().toInt());
}

// Takes the key from the temporaries and not from the screen, so they must be filled before this
// runs.
void TFModelo202_2014::Barra1OtrosProcesos() {
  // Inside the save's transaction: the day of the save goes with the
  // declaration or not at all. The file waits for the commit.
  AnotarGrabacion202(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, FechaHoy());
}

void TFModelo202_2014::Barra1DespuesdeGrabar() {
  LimpiarEtiquetas202();
  // True only while function 6 holds it, so an ordinary save or the one made for a draft writes no
  // file.
  if (ProcesoInternet) {
    // Committed: a failed file leaves the saved declaration as it is.
    try {
      GenerarFichero202();
    } catch (const std::exception& x) {
      // GenerarFichero202 opens the process message and closes it by hand, so an exception between
      // the two would leave it open. Every std::exception is caught here, so that the screen is
      // restored below whatever happened to the file.
      CerrarMensajeProceso();
      MensajeAviso(MensajeExcepcion(x));
    }
  }
  // The saved declaration back on the screen, so that the draft and the
  // file can follow without typing the key again.
  Ejercicio->setValor(EjercicioTemporal);
  Periodo->setValor(PeriodoTemporal);
  TipoDeclaracion->setValor(TipoDecTemporal);
  TipoDeclaracionSalidaconCambio();
  LimpiarEtiquetas202();
  // Comes after the three key fields are back, since the bar looks the declaration up by them.
  Barra1->SalidaCampoClave(3, TipoDeclaracion);
}

// True only for a file written with no errors or rejections. False covers a refused folder, a
// declaration not found and a user who stopped at the errors, but also a file written in spite of
// them.
bool TFModelo202_2014::GenerarFichero202() {
  CargarEmpresaActual();
  if (!ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  TFilaDatos d;
  // The file is made from the stored row and not from the entries, which at this point have just
  // been cleared.
  if (!LeerDeclaracion202(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, d)) return false;
  const TParametrosActual& p = ParametrosActual();
  const QString carpeta = p.RutaFicherosAEAT.trimmed();
  AbrirMensajeProceso(QStringLiteral("Generando modelo 202"), false);
  const RegistroModelo202 r = RegistroFichero202(d, DatosEmpresaActual(), p, carpeta, BDatosAplicacion());
  const TFicheroModelo f = ConstruirModelo202(r);
  CerrarMensajeProceso();
  // An activity with no CNAE code files page 1's code as 0: said before
  // the file is written, as the corporate-tax return says it.
  if (CNAEVacio(r.CNAE)) MensajeAviso(QStringLiteral("El código CNAE de la actividad no es válido"));
  // With one error and a user who goes on, the file is written and the web page offered, yet the
  // method still returns false.
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  // The file reaches the folder only once the user goes on past the
  // errors: a no leaves the folder as it was.
  if (!GrabarFicheroModeloConErrores(*Informe1, QStringLiteral("202"), f, r.RutaInternet, r.NombreFichero))
    return false;
  const QString ruta = r.RutaInternet + r.NombreFichero;
  if (Confirmar(QStringLiteral("Ficheros generados: ") + ruta,
                QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true)) {
    // Only a secure address is opened, through the desktop, never a shell.
    const QString direccion = ObtenerUrlAEAT(EjercicioTemporal, 202, ruta, false);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  return sinErrores;
}

void TFModelo202_2014::Barra1Funcion(int Funcion) {
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  const int tipo = qMax(1, TipoDeclaracion->Valor().toInt());
  if (Funcion == 6) {
    // Stops only the file: a draft of a later year is not held back here.
    if (ano > AnoVersion) {
      MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
      return;
    }
    // A reminder and no more: the save and the file go ahead without the code.
    if (FormaPago->Valor().toInt() == 1 && NRC->Text().trimmed().isEmpty())
      MensajeAviso(QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero"));
    EjercicioTemporal = ano;
    PeriodoTemporal = per;
    TipoDecTemporal = tipo;
    // The flag has to be set during Grabacion, because the file is made in Barra1DespuesdeGrabar.
    // The rollback restores the old value when the block ends, even by an exception, so a later
    // save does not make a file by itself.
    const QScopedValueRollback<bool> internet(ProcesoInternet, true);
    Barra1->Grabacion();
  } else if (Funcion == 7) {
    if (ano == 0 || per == 0) {
      // The key still to be given is said, as the save says it.
      Barra1->AvisarClaveIncompleta();
      return;
    }
    EjercicioTemporal = ano;
    PeriodoTemporal = per;
    TipoDecTemporal = tipo;
    const QScopedValueRollback<bool> internet(ProcesoInternet, false);
    // The draft is read from the stored declaration, so it is made only when the save reports
    // success.
    if (Barra1->Grabacion()) Borrador();
  }
}

// Function 7 once the save has succeeded: the output dialog, then the
// draft of the stored declaration; a cancelled dialog prints nothing.
void TFModelo202_2014::Borrador() {
  TFormularioDocumentos d;
  d.NoCopias = true;
  // The company record's own e-mail is never filled; the parameters' is
  // the company's address.
  d.Mail = ParametrosActual().EMail;
  d.Asunto = AsuntoBorrador202(PeriodoTemporal, EjercicioTemporal, TipoDecTemporal == 2);
  if (!d.Execute()) return;
  // The choices of the dialog are kept in members, because ListarBorrador202 has no parameters and
  // takes them from there.
  Formato = d.TipoSalida;
  Mail = d.Mail;
  Asunto = d.Asunto;
  Mensaje = d.Mensaje;
  try {
    ListarBorrador202();
  } catch (const std::exception& x) {
    MensajeAviso(MensajeExcepcion(x));
  }
}

void TFModelo202_2014::ListarBorrador202() {
  CargarEmpresaActual();
  RegistroBorrador202 r;
  // Returns without a message when no stored declaration answers to the key.
  if (!LeerBorrador202(EjercicioTemporal, PeriodoTemporal, TipoDecTemporal, DatosEmpresaActual(), r)) return;
  // The output choices must be put with the record before it is printed.
  SalidaBorradorModelo(r, Formato, Mail, Asunto, Mensaje);
  ImprimirBorrador202(r);
}
