#include "ledger/chart/P16.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"

#include <QLabel>
#include <QPointer>

#include "accounting/Asientos.h"
#include "accounting/FechasPeriodo.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "data/BorrarRegistros.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/Tablas.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QStringList kNombresMeses = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                   "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

QStringList BotonesPeriodos() {
  QStringList l{QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("4*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar periodo contable")
    << QStringLiteral("Borrado*Borrar periodo contable. No borra ningún dato incluido en el periodo contable")
    << QStringLiteral("Nuevo*Insertar nuevo registro") << QStringLiteral("Listado*Listado de Periodos Contables");
  while (l.size() < 36) l.append(QString());
  return l;
}

// A company file that the program's catalogue does not define (the files
// of other subsystems not shipped yet) has nothing to delete.
bool FicheroDefinido(int Fichero) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || !a->CDSCampos || !a->CDSCampos->Active()) return true;
  return !ColumnasCatalogo(a->CDSCampos, Fichero).isEmpty();
}

QString FechaTexto(int Fecha) {
  return QStringLiteral("%1/%2/%3")
      .arg(Fecha % 100, 2, 10, QLatin1Char('0'))
      .arg((Fecha / 100) % 100, 2, 10, QLatin1Char('0'))
      .arg(Fecha / 10000, 4, 10, QLatin1Char('0'));
}

int EnteroFila(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

}  // namespace

QString TextoMeses(const TArreglo<int, 1, 12>& Opciones) {
  QString t;
  for (int i = 1; i <= 12; ++i) t += Opciones[i] == 1 ? QLatin1Char('*') : Opciones[i] == 2 ? QLatin1Char('P') : QLatin1Char('-');
  return t;
}

void OlvidarPeriodo(const QString& Codigo) {
  for (int i = 1; i <= NumeroPeriodosLeidos(); ++i)
    if (PeriodosLeidos()[i].Codigo == Codigo) PeriodosLeidos()[i].Codigo.clear();
  PeriodoActual().Codigo.clear();
}

void BorrarCierrePeriodo(const QString& Codigo) {
  const TPeriodosLeidos p = PeriodoActual();
  const auto borrar = [&](const QString& Serie, int Documento) {
    if (!Serie.isEmpty() && Documento != 0) BorrarAsiento(true, Codigo, Serie, Documento, false);
  };
  borrar(p.SerieCierre, p.DocumentoCierre);
  borrar(p.SerieCierreB, p.DocumentoCierreB);
  borrar(p.SeriePyG, p.DocumentoPyG);
  borrar(p.SeriePyGB, p.DocumentoPyGB);
  for (int f : {22, 23})
    if (FicheroDefinido(f)) BorrarRegistros(f, TCadenaFiltro{Igual(QStringLiteral("PER"), Codigo)});
  ModificarRegistro(20, Codigo, QStringLiteral("SERCIE,SERCIB,SERPER,SERPGB,DOCCIE,DOCCIB,DOCPER,DOCPGB"),
                    QStringLiteral("ÿÿÿÿ0ÿ0ÿ0ÿ0"));
  if (FicheroDefinido(410)) {
    TCadenaFiltro f{Igual(QStringLiteral("EJE"), Codigo)};
    f << (Igual(QStringLiteral("DOC"), 3) || Igual(QStringLiteral("DOC"), 4) || Igual(QStringLiteral("DOC"), 5) ||
          Igual(QStringLiteral("DOC"), 6) || Igual(QStringLiteral("DOC"), 7));
    BorrarRegistros(410, f);
  }
}

void AplicarProrrataFacturas(const QString& Codigo) {
  const TCadenaFiltro recibidas{Igual(QStringLiteral("EJE"), Codigo), Igual(QStringLiteral("ASITIP"), 2)};
  const QList<TFilaDatos> facturas = LeerFilasFichero(6, QStringLiteral("SER,COD"), 0, recibidas);
  if (facturas.isEmpty()) return;
  TCadenaFiltro marcadas = recibidas;
  marcadas << Igual(QStringLiteral("PROIVA"), QStringLiteral("*"));
  if (!LeerFilasFichero(6, QStringLiteral("SER,COD"), 0, marcadas).isEmpty()) return;
  if (!Confirmar(QStringLiteral("Confirme si desea aplicar prorrata de I.V.A. en todas las facturas recibidas"),
                 QStringLiteral("del ejercicio ") + Codigo, true))
    return;
  AbrirMensajeProceso(QStringLiteral("Aplicando prorrata de I.V.A. a las facturas"), true);
  for (const TFilaDatos& fila : facturas) {
    ModificarRegistro(6,
                      Codigo + QStringLiteral("ÿ") + fila.value(QStringLiteral("SER")).toString() +
                          QStringLiteral("ÿ") + QString::number(EnteroFila(fila.value(QStringLiteral("COD")))),
                      QStringLiteral("PROIVA"), QStringLiteral("*"));
    if (ActualizarMensajeProceso(QStringLiteral("Fecha factura ") +
                                 FechaTexto(EnteroFila(fila.value(QStringLiteral("FEC"))))))
      break;
  }
  CerrarMensajeProceso();
}

// ---- The screen ----

TF16::TF16(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F16"));
  setWindowTitle(QStringLiteral("Periodos Contables"));
  resize(695, 495);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = new TEntradaConsulta(this, this,
                                {.Name = QStringLiteral("Codigo"),
                                 .Left = 10,
                                 .Top = 50,
                                 .Barra = 1,
                                 .Field = QStringLiteral("COD"),
                                 .FicheroSalida = 20,
                                 .CampoEntrada1 = QStringLiteral("COD"),
                                 .CamposGrid = QStringLiteral("COD(50/Código),NOM(250/Descripción),INI(80/Fecha inicial),FIN(80/Fecha final)"),
                                 .NoExiste = true,
                                 .Mayusculas = true,
                                 .LongitudEdit = 5,
                                 .Titulo = QStringLiteral("Código"),
                                 .TituloEsp = 90,
                                 .WidthEntrada = 60,
                                 .NoVisualizarBoton = false});
  Codigo->setCaracteres(kCaracteresCodigoDocumentos);
  Entrada2 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada2"), .Left = 10, .Top = 78, .Barra = 1,
                           .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Obligatorio = true,
                           .Titulo = QStringLiteral("Descripción"), .TituloEsp = 90, .EdicionWidth = 300});
  FechaInicial = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 10, .Top = 106, .Barra = 1,
                               .TipoEntrada = TeFechaCalendar, .Field = QStringLiteral("INI"), .Tipo = Fecha,
                               .Obligatorio = true, .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 90});
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 300, .Top = 106, .Barra = 1,
                             .TipoEntrada = TeFechaCalendar, .Field = QStringLiteral("FIN"), .Tipo = Fecha,
                             .Obligatorio = true, .Titulo = QStringLiteral("Fecha final"), .TituloEsp = 80});
  Anterior = new TEntrada(this, this,
                          {.Name = QStringLiteral("Anterior"), .Left = 10, .Top = 134, .Barra = 1,
                           .Field = QStringLiteral("ANT"), .LongitudEdit = 5, .Mayusculas = true,
                           .Titulo = QStringLiteral("Periodo anterior"), .TituloEsp = 90, .EdicionWidth = 60});
  BDAnterior = CampoBaseDatos(this, this,
                              {.Name = QStringLiteral("BDAnterior"),
                               .Left = 300,
                               .Top = 134,
                               .Barra = 1,
                               .Field = QStringLiteral("BDANT"),
                               .Titulo = QStringLiteral("B.D. anterior"),
                               .TituloEsp = 80,
                               .WidthEntrada = 60,
                               .WidthSalida = 200});
  Defecto = new TEntrada(this, this,
                         {.Name = QStringLiteral("Defecto"), .Left = 10, .Top = 162, .Barra = 1,
                          .TipoEntrada = TeCheck, .Field = QStringLiteral("DEF"),
                          .Titulo = QStringLiteral("Por defecto"), .TituloEsp = 90, .StopenCheck = true});
  Cerrado = new TEntrada(this, this,
                         {.Name = QStringLiteral("Cerrado"), .Left = 300, .Top = 162, .Barra = 1,
                          .TipoEntrada = TeCheck, .Field = QStringLiteral("CER"),
                          .Titulo = QStringLiteral("Cerrado"), .TituloEsp = 80, .StopenCheck = true});

  GrupoProrrata = new QWidget(this);
  GrupoProrrata->setObjectName(QStringLiteral("GrupoProrrata"));
  GrupoProrrata->setGeometry(10, 190, 675, 60);
  auto* tituloProrrata = new QLabel(QStringLiteral("Prorrata de I.V.A."), GrupoProrrata);
  tituloProrrata->move(0, 0);
  AnualProrrata = new TEntrada(this, GrupoProrrata,
                               {.Name = QStringLiteral("AnualProrrata"), .Left = 0, .Top = 18, .Barra = 1,
                                .Field = QStringLiteral("PRO"), .Tipo = Numero, .LongitudEdit = 6,
                                .Titulo = QStringLiteral("% anual"), .TituloEsp = 60, .EdicionWidth = 60});
  Entrada3 = new TEntrada(this, GrupoProrrata,
                          {.Name = QStringLiteral("Entrada3"), .Left = 150, .Top = 18, .Barra = 1,
                           .Field = QStringLiteral("PROFIN"), .Tipo = Numero, .LongitudEdit = 6,
                           .Titulo = QStringLiteral("% regularización"), .TituloEsp = 100, .EdicionWidth = 60});
  TipoProrrata = new TEntrada(this, GrupoProrrata,
                              {.Name = QStringLiteral("TipoProrrata"), .Left = 340, .Top = 18, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPPRO"), .Tipo = Entero,
                               .TabladeOpciones = 36, .Titulo = QStringLiteral("Tipo de prorrata"),
                               .TituloEsp = 100, .ComboWidth = 200});
  CalculoProrrata = new TEntrada(this, GrupoProrrata,
                                 {.Name = QStringLiteral("CalculoProrrata"), .Left = 0, .Top = 40, .Barra = 1,
                                  .TipoEntrada = TeOpciones, .Field = QStringLiteral("CALPRO"), .Tipo = Entero,
                                  .Titulo = QStringLiteral("Cálculo"), .TituloEsp = 60, .ComboWidth = 160,
                                  .Items = {QStringLiteral("En modelo 303"), QStringLiteral("Directa en factura")}});

  GrupoMeses = new QWidget(this);
  GrupoMeses->setObjectName(QStringLiteral("GrupoMeses"));
  GrupoMeses->setGeometry(10, 255, 675, 110);
  auto* tituloMeses = new QLabel(QStringLiteral("Bloqueos mensuales de modificación de datos"), GrupoMeses);
  tituloMeses->move(0, 0);
  for (int i = 1; i <= 12; ++i) {
    const int columna = (i - 1) / 4;
    const int fila = (i - 1) % 4;
    Mes[i] = new TEntrada(this, GrupoMeses,
                          {.Name = QStringLiteral("Mes%1").arg(i), .Left = columna * 220, .Top = 18 + fila * 22,
                           .Barra = 1, .TipoEntrada = TeOpciones, .Tipo = Entero,
                           .Titulo = kNombresMeses.at(i - 1), .TituloEsp = 75, .ComboWidth = 100,
                           .Items = {QStringLiteral("Total"), QStringLiteral("Facturas")}, .NoGrabar = true});
  }
  Meses = new TEntrada(this, this,
                       {.Name = QStringLiteral("Meses"), .Left = 0, .Top = 0, .Barra = 1,
                        .Field = QStringLiteral("MES"), .LongitudEdit = 12, .Titulo = QString(),
                        .Visible = false});

  PanelInferior = new QWidget(this);
  PanelInferior->setObjectName(QStringLiteral("PanelInferior"));
  Tabla1 = new TTabla(this, PanelInferior, {.Name = QStringLiteral("Tabla1"), .Left = 0, .Top = 0, .Width = 675, .Lineas = 4});
  // Deposit of accounts and corporate tax show neither the previous
  // database nor the closed mark.
  const bool completa = DatosPrincipal().TipoInstalacion == 0;
  QList<TColumna> columnas = {{QStringLiteral("COD"), QStringLiteral("Código"), 50, Qt::AlignLeft},
                              {QStringLiteral("NOM"), QStringLiteral("Descripción"), 200, Qt::AlignLeft},
                              {QStringLiteral("INI"), QStringLiteral("Fecha inicial"), 80, Qt::AlignLeft},
                              {QStringLiteral("FIN"), QStringLiteral("Fecha final"), 80, Qt::AlignLeft},
                              {QStringLiteral("ANT"), QStringLiteral("Anterior"), 60, Qt::AlignLeft}};
  if (completa) columnas << TColumna{QStringLiteral("BDANT"), QStringLiteral("B.D. Anterior"), 80, Qt::AlignLeft};
  columnas << TColumna{QStringLiteral("DEF"), QStringLiteral("Defecto"), 50, Qt::AlignCenter};
  if (completa) columnas << TColumna{QStringLiteral("CER"), QStringLiteral("Cerrado"), 50, Qt::AlignCenter};
  Tabla1->setColumns(columnas);

  Informe1 = InformeLedger(this, 20, QStringLiteral("Periodos contables"),
                           {QStringLiteral("{1}1{4}COD{5}Código{7}1{9}1"),
                            QStringLiteral("{1}1{4}NOM{5}Descripción{7}80{9}1"),
                            QStringLiteral("{1}1{4}INI{5}Desde{7}420{9}4"),
                            QStringLiteral("{1}1{4}FIN{5}Hasta{7}530{9}4"),
                            QStringLiteral("{1}1{4}ANT{5}Anterior{7}640{9}1"),
                            QStringLiteral("{1}1{4}CER{5}Cerrado{7}760{9}1")},
                           Barra1);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 20,
                   .Botones = BotonesPeriodos(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Entrada2,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { Barra1DespuesdeBorrar(); };
  Anterior->OnSalidaconCambio = [this](QObject*) { AnteriorSalidaconCambio(); };
  BDAnterior->OnSalidaconCambio = [this](QObject*) { BDAnteriorSalidaconCambio(); };
  Defecto->OnChange = [this](QObject*) { DefectoChange(); };

  Disponer();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF16::Disponer() {
  int alto = 434;
  int panel = 112;
  if (DatosPrincipal().TipoInstalacion != 0) {
    GrupoProrrata->hide();
    GrupoMeses->hide();
    BDAnterior->hide();
    Cerrado->hide();
    Defecto->move(qMax(0, Defecto->x() - 100), Defecto->y());
    panel = 46;
    alto = 442;
  } else if (ParametrosActual().AplicarProrrata) {
    alto = 495;
  } else {
    GrupoProrrata->hide();
    GrupoMeses->move(GrupoMeses->x(), GrupoProrrata->y());
  }
  const int arriba = GrupoMeses->isHidden() ? 190 : GrupoMeses->geometry().bottom() + 6;
  PanelInferior->setGeometry(10, arriba, 675, alto - arriba - 10);
  (void)panel;
  resize(695, alto);
}

void TF16::PrimeraVez() {
  if (const TAplicacion* a = ObtenerAplicacion())
    BDAnterior->SQLGrid = TCadenaFiltro{Distinto(QStringLiteral("DAT"), a->BDatos)};
  const QList<TFilaDatos> defecto =
      LeerFilasFichero(20, QStringLiteral("COD"), 0, TCadenaFiltro{Igual(QStringLiteral("DEF"), QStringLiteral("*"))});
  if (defecto.isEmpty()) return;
  Codigo->setText(defecto.first().value(QStringLiteral("COD")).toString());
  Barra1->SalidaCampoClave(1, Barra1);
}

void TF16::Barra1DespuesdeLeer() {
  const TArreglo<int, 1, 12> opciones = MesesBloqueados(Meses->Text());
  for (int i = 1; i <= 12; ++i) Mes[i]->setVe(opciones[i]);
  EstaCerrado = Cerrado->Valor().toString() == QLatin1String("*");
  CalculoAnterior = CalculoProrrata->Ve();
  TipoAnterior = TipoProrrata->Ve();
  AnualAnterior = AnualProrrata->V();
}

void TF16::Barra1AntesdeGrabar(bool& NoGrabar) {
  TErrorFechasPeriodo errorFechas;
  if (!ComprobarFechasPeriodoEmpresa(Codigo->Text().trimmed(), FechaInicial->Valor().toInt(),
                                     FechaFinal->Valor().toInt(), errorFechas)) {
    NoGrabar = true;
    QPointer<TF16> yo(this);
    MensajeAviso(errorFechas.Mensaje1, errorFechas.Mensaje2);
    if (yo) FechaInicial->Foco();
    return;
  }
  TArreglo<int, 1, 12> opciones{};
  for (int i = 1; i <= 12; ++i) opciones[i] = Mes[i]->Ve();
  Meses->setText(TextoMeses(opciones));

  BorrarCierre = false;
  PeriodoGrabado = Codigo->Text().trimmed();
  ProrrataCambiada = CalculoProrrata->Ve() != CalculoAnterior && TipoProrrata->Ve() != TipoAnterior &&
                     AnualProrrata->V() != AnualAnterior;
  if (Cerrado->Valor().toString().isEmpty() && EstaCerrado && LeerPeriodo(PeriodoGrabado)) {
    const TPeriodosLeidos& p = PeriodoActual();
    if (!p.SerieCierre.isEmpty() || p.DocumentoCierre != 0 || !p.SeriePyG.isEmpty() || p.DocumentoPyG != 0)
      BorrarCierre = Confirmar(QStringLiteral("Confirme si desea borrar los asientos de Pérdidas y Ganancias"),
                               QStringLiteral("y Cierre del Periodo"), false);
  }
}

void TF16::Barra1OtrosProcesos() {
  // Inside the save's transaction, after the record: a failed save keeps
  // the closing entries.
  if (BorrarCierre) BorrarCierrePeriodo(PeriodoGrabado);
  BorrarCierre = false;
}

void TF16::Barra1DespuesdeGrabar() {
  OlvidarPeriodo(PeriodoGrabado);
  LeerParametrosEmpresa();
  if (ProrrataCambiada) AplicarProrrataFacturas(PeriodoGrabado);
  ProrrataCambiada = false;
}

void TF16::Barra1AntesdeBorrar(bool& NoBorrar) {
  PeriodoBorrado = Codigo->Text().trimmed();
  // A period whose entries stay would leave them without their period.
  if (!LeerFilasFichero(6, QStringLiteral("EJE"), 0, TCadenaFiltro{Igual(QStringLiteral("EJE"), PeriodoBorrado)})
           .isEmpty()) {
    MensajeAviso(QStringLiteral("El periodo contable tiene asientos grabados"),
                 QStringLiteral("Borre antes sus asientos"));
    NoBorrar = true;
  }
}

void TF16::Barra1DespuesdeBorrar() {
  OlvidarPeriodo(PeriodoBorrado);
  LeerParametrosEmpresa();
}

void TF16::AnteriorSalidaconCambio() {
  const QString codigo = Anterior->Text().trimmed();
  if (codigo.isEmpty() || LocalizarRegistro(20, codigo)) return;
  QPointer<TF16> yo(this);
  MensajeAviso(QStringLiteral("Periodo contable anterior inexistente"));
  if (!yo) return;
  Anterior->setText(QString());
  Anterior->Foco();
}

void TF16::BDAnteriorSalidaconCambio() {
  if (BDAnterior->Text().trimmed().isEmpty() || !Anterior->Text().trimmed().isEmpty()) return;
  QPointer<TF16> yo(this);
  MensajeAviso(QStringLiteral("No se ha indicado el código del Periodo Anterior"));
  if (!yo) return;
  BDAnterior->setText(QString());
  Anterior->Foco();
}

void TF16::DefectoChange() {
  if (Defecto->Valor().toString() != QLatin1String("*")) return;
  const QString codigo = Codigo->Text().trimmed();
  for (const TFilaDatos& fila : LeerFilasFichero(20, QStringLiteral("COD"), 0, TCadenaFiltro())) {
    if (fila.value(QStringLiteral("COD")).toString() == codigo) continue;
    if (fila.value(QStringLiteral("DEF")).toString() != QLatin1String("*")) continue;
    QPointer<TF16> yo(this);
    MensajeAviso(QStringLiteral("Sólo un periodo puede ser el periodo por defecto"));
    if (!yo) return;
    Defecto->setValor(QString());
    return;
  }
}
