#include "ledger/banking/P57.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "accounting/Conciliacion.h"
#include "accounting/ExtractoNorma43.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/PunteoBancario.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/PasoProtegido.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

const QString kFaltanDatos = QStringLiteral("Faltan datos para importar el fichero de extracto bancario");

// F1 save, F2 delete all, F5 pair the selection, F10 undo the group shown,
// 16 automatic pairing.
QStringList BotonesF57() {
  return BotonesFuncionesLedger({{1, QStringLiteral("Diskette*Grabar punteo")},
                                 {2, QStringLiteral("Borrado*Borrar todo el punteo de la subcuenta")},
                                 {5, QStringLiteral("Proceso*Puntear movimientos seleccionados")},
                                 {10, QStringLiteral("Borrado*Eliminar punteo seleccionado")},
                                 {16, QStringLiteral("Proceso*Realizar punteo automático")}});
}

TEntrada* Suma(TFormulario* F, const char* Nombre, const QString& Titulo, int Left, int Top, TEntradaTipo Tipo) {
  return new TEntrada(F, F,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Tipo = Tipo,
                       .LongitudEdit = Tipo == Entero ? 6 : 14, .Titulo = Titulo,
                       .TituloEsp = Titulo.isEmpty() ? 0 : 45, .EdicionWidth = Tipo == Entero ? 55 : 105,
                       .Enabled = false});
}

}  // namespace

TF57::TF57(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F57"));
  setWindowTitle(QStringLiteral("Introducción Extracto Bancario"));
  setTag(57);
  resize(1000, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = CampoEjercicioBancoLedger(this, 0, 8, 50, QStringLiteral("Ejercicio"), 70, 180);
  Subcuenta = CampoBancoLedger(this, {.Name = QStringLiteral("Subcuenta"), .Left = 400, .Top = 50,
                                      .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 70, .WidthEntrada = 100,
                                      .WidthSalida = 250});
  RutaFichero = new TRuta(this, this,
                          {.Name = QStringLiteral("RutaFichero"), .Left = 8, .Top = 78,
                           .Titulo = QStringLiteral("Añadir líneas de fichero Q43"), .TituloEsp = 180,
                           .LongitudEdit = 100, .WidthEntrada = 260, .NoGrabar = true});
  // A path keeps the case it is typed in: this platform's file names tell
  // upper from lower case.
  NombreFichero = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 500, .Top = 78,
                                .LongitudEdit = 100, .Titulo = QStringLiteral("Fichero"), .TituloEsp = 50,
                                .EdicionWidth = 440, .NoGrabar = true});

  // The statement's lines (hidden bar 2) and the journal lines (bar 3).
  Barra2 = new TBarra(this, this, {.Name = QStringLiteral("Barra2")});
  LineaBanco = new TEntrada(this, this,
                            {.Name = QStringLiteral("LineaBanco"), .Barra = 2, .Field = QStringLiteral("LIN"),
                             .Tipo = Entero, .Visible = false});
  TablaBanco = new TTabla(this, this,
                          {.Name = QStringLiteral("TablaBanco"), .Left = 5, .Top = 108, .Width = 490, .Lineas = 22,
                           .Multiseleccion = true});
  TablaBanco->setColumns({{QStringLiteral("FEC"), QStringLiteral("Fecha"), 78, Qt::AlignLeft},
                          {QStringLiteral("CON"), QStringLiteral("Concepto"), 190, Qt::AlignLeft},
                          {QStringLiteral("IMPPAG"), QStringLiteral("Cargo"), 80, Qt::AlignRight},
                          {QStringLiteral("IMPING"), QStringLiteral("Ingreso"), 80, Qt::AlignRight},
                          {QStringLiteral("PUN"), QStringLiteral("Pun."), 32, Qt::AlignCenter}});
  Barra3 = new TBarra(this, this, {.Name = QStringLiteral("Barra3")});
  LineaExtracto = new TEntrada(this, this,
                               {.Name = QStringLiteral("LineaExtracto"), .Barra = 3, .Field = QStringLiteral("LIN"),
                                .Tipo = Entero, .Visible = false});
  TablaCuenta = new TTabla(this, this,
                           {.Name = QStringLiteral("TablaCuenta"), .Left = 502, .Top = 108, .Width = 493,
                            .Lineas = 22, .Multiseleccion = true});
  TablaCuenta->setColumns({{QStringLiteral("FEC"), QStringLiteral("Fecha"), 78, Qt::AlignLeft},
                           {QStringLiteral("DES"), QStringLiteral("Concepto"), 120, Qt::AlignLeft},
                           {QStringLiteral("CONTRA"), QStringLiteral("Contrapartida"), 80, Qt::AlignLeft},
                           {QStringLiteral("NOMCTA"), QString(), 60, Qt::AlignLeft},
                           {QStringLiteral("DEB"), QStringLiteral("Debe"), 60, Qt::AlignRight},
                           {QStringLiteral("HAB"), QStringLiteral("Haber"), 60, Qt::AlignRight},
                           {QStringLiteral("PUN"), QStringLiteral("Pun."), 32, Qt::AlignCenter}});
  const int pie = TablaBanco->y() + TablaBanco->height() + 8;
  auto* tituloBanco = new QLabel(QStringLiteral("EXTRACTO BANCARIO"), this);
  tituloBanco->setObjectName(QStringLiteral("TituloBanco"));
  tituloBanco->setGeometry(8, pie, 140, 20);
  LineasBanco = Suma(this, "LineasBanco", QStringLiteral("Lineas"), 150, pie, Entero);
  ImporteCargoBanco = Suma(this, "ImporteCargoBanco", QString(), 260, pie, ::Importe);
  ImporteIngresoBanco = Suma(this, "ImporteIngresoBanco", QString(), 375, pie, ::Importe);
  Mostrarpunteados = new TEntrada(this, this,
                                  {.Name = QStringLiteral("Mostrarpunteados"), .Left = 8, .Top = pie + 28,
                                   .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Mostrar punteados"),
                                   .TituloEsp = 130});
  auto* tituloCuenta = new QLabel(QStringLiteral("EXTRACTO de CUENTA"), this);
  tituloCuenta->setObjectName(QStringLiteral("TituloCuenta"));
  tituloCuenta->setGeometry(505, pie, 140, 20);
  LineasExtracto = Suma(this, "LineasExtracto", QStringLiteral("Lineas"), 650, pie, Entero);
  ImporteDebeExtracto = Suma(this, "ImporteDebeExtracto", QString(), 760, pie, ::Importe);
  ImporteHaberExtracto = Suma(this, "ImporteHaberExtracto", QString(), 875, pie, ::Importe);
  Incorporar = new TEntrada(this, this,
                            {.Name = QStringLiteral("Incorporar"), .Left = 505, .Top = pie + 28,
                             .TipoEntrada = TeCheck, .Titulo = QStringLiteral("Incorporar no punteados"),
                             .TituloEsp = 170});

  if (TAplicacion* a = ObtenerAplicacion()) {
    Barra1->setAplicacion(a);
    Barra2->setAplicacion(a);
    Barra3->setAplicacion(a);
  }
  // The master bar is bound to no file: it frames the keys and the
  // functions only.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF57(), .Construir = true,
                   .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"), .Grid = TablaBanco, .CampoClavePrimera = LineaBanco,
                   .Construir = true, .NoInicializar = true, .NoDejarOrdenarGrid = true});
  Barra3->Aplicar({.Name = QStringLiteral("Barra3"), .Grid = TablaCuenta, .CampoClavePrimera = LineaExtracto,
                   .Construir = true, .NoInicializar = true, .NoDejarOrdenarGrid = true});
  Barra2->setVisible(false);
  Barra3->setVisible(false);

  FicheroBanco = CrearTablaBanco();
  Barra2->AsignarTemporalaBarra(FicheroBanco, NumFicheroBanco);
  FicheroExtracto = CrearTablaExtractoBanco();
  Barra3->AsignarTemporalaBarra(FicheroExtracto, NumFicheroExtracto);

  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) { SubcuentaSalidaconCambio(); };
  RutaFichero->OnSalidaconCambio = [this](QObject*) { RutaFicheroSalidaconCambio(); };
  NombreFichero->OnSalidaconCambio = [this](QObject*) { NombreFicheroSalidaconCambio(); };
  Incorporar->OnChange = [this](QObject*) { IncorporarChange(); };
  Mostrarpunteados->OnChange = [this](QObject*) { MostrarpunteadosChange(); };
  connect(TablaBanco, &QAbstractItemView::clicked, this, [this] { TablaBancoCellClick(); });
  connect(TablaCuenta, &QAbstractItemView::clicked, this, [this] { TablaCuentaCellClick(); });
  connect(TablaBanco, &QAbstractItemView::doubleClicked, this, [this] { TablaBancoDblClick(); });
  connect(TablaCuenta, &QAbstractItemView::doubleClicked, this, [this] { TablaCuentaDblClick(); });

  OnShow = MostrarVentana;
  OnClose = [this](QObject* Sender, TCloseAction& Action) {
    if (AvisoalSalir && !Confirmar(QStringLiteral("No se ha grabado el punteo realizado"),
                                   QStringLiteral("Confirme que desea salir sin grabar"), false)) {
      Action = caNone;
      return;
    }
    ConfirmarCierreVentana(Sender, Action);
  };
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

TF57::~TF57() {
  Barra2->FicheroDataSet = nullptr;
  Barra3->FicheroDataSet = nullptr;
  CerrarTemporalLedger(FicheroBanco, NumFicheroBanco);
  CerrarTemporalLedger(FicheroExtracto, NumFicheroExtracto);
}

void TF57::PrimeraVez() {
  QPointer<TF57> yo(this);
  PrimerPaso = true;
  Ejercicio->setText(ParametrosActual().PeriodoDefecto);
  ComprobarPeriodo();
  if (yo) Subcuenta->Foco();
}

bool TF57::ConClaves() const {
  return !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty();
}

bool TF57::ComprobarPeriodo() {
  if (!LeerPeriodoTecleado(Ejercicio)) return false;
  FijarMonedaPeriodo({ImporteCargoBanco, ImporteIngresoBanco, ImporteDebeExtracto, ImporteHaberExtracto});
  PeriodoBancoLedger(Subcuenta, Barra1, Desde, Hasta, FicheroSubcuentas);
  return true;
}

void TF57::EjercicioSalidaconCambio() {
  Protegido([this] {
    if (ComprobarPeriodo() && !Subcuenta->Text().trimmed().isEmpty()) SubcuentaSalidaconCambio();
  });
}

void TF57::SubcuentaAntesdeLeer() {
  ExpandirSubcuentaLedger(Subcuenta);
}

void TF57::Vaciar() {
  FicheroBanco->setFiltered(false);
  FicheroExtracto->setFiltered(false);
  FicheroBanco->EmptyDataSet();
  FicheroExtracto->EmptyDataSet();
}

void TF57::SubcuentaSalidaconCambio() {
  NumeroPunteo = 0;
  AvisoalSalir = false;
  DejarGrupo();
  Protegido([this] {
    Vaciar();
    if (ConClaves())
      NumeroPunteo = CargarPunteoBancario(FicheroBanco, FicheroExtracto, Ejercicio->Text().trimmed(),
                                          Subcuenta->Text().trimmed(), FicheroSubcuentas);
  });
  Mostrarpunteados->setValor(QStringLiteral("*"));
  Filtrar();
}

void TF57::RutaFicheroSalidaconCambio() {
  // The folder, with its separator, begins the file name.
  const QString carpeta = RutaFichero->Text().trimmed();
  if (carpeta.isEmpty()) return;
  NombreFichero->setText(QDir::toNativeSeparators(AnadirBarraRuta(carpeta)));
  NombreFichero->Foco();
  if (auto* l = NombreFichero->findChild<QLineEdit*>()) l->setCursorPosition(l->text().size());
}

void TF57::NombreFicheroSalidaconCambio() {
  QPointer<TF57> yo(this);
  const QString nombre = NombreFichero->Text().trimmed();
  if (nombre.isEmpty()) return;
  auto vaciar = [&] {
    if (!yo) return;
    NombreFichero->setText(QString());
    NombreFichero->Foco();
  };
  if (!ConClaves()) {
    MensajeAviso(kFaltanDatos);
    if (!yo) return;
    NombreFichero->setText(QString());
    Subcuenta->Foco();
    return;
  }
  TExtractoNorma43 extracto;
  if (!CargarFicheroNorma43(nombre, extracto)) return vaciar();
  int resultado = 0;
  Protegido([&] { resultado = ComprobarFicheroNorma43(extracto); });
  if (!yo) return;
  if (resultado == 2 ||
      (resultado == 0 &&
       !Confirmar(QStringLiteral("Confirme que desea importar los movimientos del fichero"), QString(), true)))
    return vaciar();
  // File 94 keeps the journal lines of the pairs from line 100000 on.
  if (!CabenLineasBanco(FicheroBanco, MovimientosEnPeriodo(extracto, Desde, Hasta))) {
    MensajeAviso(QString::fromUtf8(kDemasiadasLineasBanco),
                 QStringLiteral("No se ha incorporado ningún movimiento del fichero"));
    return vaciar();
  }
  ImportarFicheroNorma43(extracto);
  if (!yo) return;
  NombreFichero->setText(QString());
  Mostrarpunteados->setValor(QStringLiteral("*"));
  Incorporar->setValor(QStringLiteral("*"));
  IncorporarChange();
  Filtrar();
}

int TF57::ComprobarFicheroNorma43(const TExtractoNorma43& Extracto) {
  QVariant ccc;
  if (LocalizarRegistro(FicheroSubcuentas, Subcuenta->Text().trimmed()))
    LeerCampo(FicheroSubcuentas, QStringLiteral("CCC"), ccc);
  return ComprobarExtractoNorma43(Extracto, ccc.toString().trimmed(), Desde, Hasta);
}

void TF57::ImportarFicheroNorma43(const TExtractoNorma43& Extracto) {
  FicheroBanco->setFiltered(false);
  ImportarExtractoNorma43(Extracto, Desde, Hasta,
                          [this](const TMovimientoExtracto& m) { GrabarMovimientoBanco(FicheroBanco, m); });
}

void TF57::IncorporarChange() {
  if (!CasillaMarcada(Incorporar)) return;
  if (ConClaves())
    Protegido([this] {
      const TVentanaProceso ventana(QStringLiteral("Leyendo apuntes no punteados"), false);
      IncorporarNoPunteados(FicheroExtracto, Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed(),
                            FicheroSubcuentas);
    });
  Incorporar->setValor(QString());
  Filtrar();
}

void TF57::MostrarpunteadosChange() { Filtrar(); }

void TF57::Filtrar() {
  if (!SoloCasados)
    Protegido([this] {
      const TCadenaFiltro f = CasillaMarcada(Mostrarpunteados)
                                  ? TCadenaFiltro()
                                  : TCadenaFiltro(TCondicion("(NUMPUN=0 OR NUMPUN IS NULL)"_sql));
      FiltrarConjunto(FicheroBanco, f);
      FiltrarConjunto(FicheroExtracto, f);
    });
  Refrescar();
}

void TF57::Refrescar() {
  LimpiarSeleccion();
  FicheroBanco->First();
  FicheroExtracto->First();
  TablaBanco->Refrescar();
  TablaCuenta->Refrescar();
}

QList<int> TF57::Seleccionadas(TTabla* Tabla, TClientDataSet* Fichero) const {
  // The grid shows the table's rows in LIN order.
  QList<int> lineas;
  for (Fichero->First(); !Fichero->Eof(); Fichero->Next())
    lineas << int(Fichero->FieldByName(QStringLiteral("LIN"))->AsInteger());
  QList<int> r;
  if (QItemSelectionModel* m = Tabla->selectionModel())
    for (const QModelIndex& i : m->selectedRows())
      if (i.row() >= 0 && i.row() < lineas.size()) r << lineas[i.row()];
  std::sort(r.begin(), r.end());
  return r;
}

void TF57::Sumar() {
  auto sumas = [](TTabla* t, TClientDataSet* f, const char* a, const char* b, TEntrada* n, TEntrada* ea,
                  TEntrada* eb, TF57* yo) {
    // A paired line cannot be selected.
    if (QItemSelectionModel* m = t->selectionModel()) {
      int fila = 0;
      for (f->First(); !f->Eof(); f->Next(), ++fila)
        if (f->FieldByName(QStringLiteral("NUMPUN"))->AsInteger() != 0)
          m->select(t->model()->index(fila, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    double sa = 0, sb = 0;
    const QList<int> l = yo->Seleccionadas(t, f);
    for (int lin : l)
      if (f->Locate(QStringLiteral("LIN"), lin)) {
        sa = RedondearImporte(sa + f->FieldByName(QString::fromLatin1(a))->AsFloat());
        sb = RedondearImporte(sb + f->FieldByName(QString::fromLatin1(b))->AsFloat());
      }
    n->setValor(l.size());
    ea->setValor(sa);
    eb->setValor(sb);
  };
  sumas(TablaBanco, FicheroBanco, "IMPPAG", "IMPING", LineasBanco, ImporteCargoBanco, ImporteIngresoBanco, this);
  sumas(TablaCuenta, FicheroExtracto, "DEB", "HAB", LineasExtracto, ImporteDebeExtracto, ImporteHaberExtracto, this);
}

void TF57::TablaBancoCellClick() { Sumar(); }
void TF57::TablaCuentaCellClick() { Sumar(); }

void TF57::LimpiarSeleccion() {
  for (TTabla* t : {TablaBanco, TablaCuenta})
    if (QItemSelectionModel* m = t->selectionModel()) m->clearSelection();
  for (TEntrada* e : {LineasBanco, ImporteCargoBanco, ImporteIngresoBanco, LineasExtracto, ImporteDebeExtracto,
                      ImporteHaberExtracto})
    e->setValor(0);
}

void TF57::PuntearSeleccionados() {
  Sumar();
  const QList<int> banco = Seleccionadas(TablaBanco, FicheroBanco);
  const QList<int> cuenta = Seleccionadas(TablaCuenta, FicheroExtracto);
  if (banco.isEmpty() && cuenta.isEmpty()) return;
  const bool iguales = ImportesIguales(ImporteCargoBanco->Valor().toDouble(), ImporteHaberExtracto->Valor().toDouble()) &&
                       ImportesIguales(ImporteIngresoBanco->Valor().toDouble(), ImporteDebeExtracto->Valor().toDouble());
  if (!iguales && !Confirmar(QStringLiteral("No coinciden los importes que se desean puntear"),
                             QStringLiteral("Confirme si desea confirmar el punteo"), false))
    return;
  PuntearLineas(FicheroBanco, banco, FicheroExtracto, cuenta, NumeroPunteo);
  AvisoalSalir = true;
  Filtrar();
}

void TF57::PunteoAutomatico() {
  {
    const TVentanaProceso ventana(QStringLiteral("Realizando punteo automático ...."), false);
    PunteoAutomaticoBanco(FicheroBanco, FicheroExtracto, NumeroPunteo);
  }
  Filtrar();
}

void TF57::DobleClic(TTabla* Tabla, TClientDataSet* Fichero) {
  if (SoloCasados) {
    DejarGrupo();
    Refrescar();
    return;
  }
  const int fila = Tabla->currentIndex().row();
  int i = 0;
  for (Fichero->First(); !Fichero->Eof(); Fichero->Next(), ++i)
    if (i == fila) {
      const int numero = int(Fichero->FieldByName(QStringLiteral("NUMPUN"))->AsInteger());
      if (numero != 0) MostrarGrupo(numero);
      return;
    }
}

void TF57::TablaBancoDblClick() { DobleClic(TablaBanco, FicheroBanco); }
void TF57::TablaCuentaDblClick() { DobleClic(TablaCuenta, FicheroExtracto); }

void TF57::MostrarGrupo(int Numero) {
  Protegido([&] {
    const TCadenaFiltro f(Igual(QStringLiteral("NUMPUN"), Numero));
    FiltrarConjunto(FicheroBanco, f);
    FiltrarConjunto(FicheroExtracto, f);
  });
  SoloCasados = true;
  Mostrarpunteados->setVisible(false);
  Incorporar->setVisible(false);
  NombreFichero->setEnabled(false);
  Refrescar();
}

void TF57::DejarGrupo() {
  // Every line shown, whatever "Mostrar punteados" says.
  if (SoloCasados) {
    FicheroBanco->setFiltered(false);
    FicheroExtracto->setFiltered(false);
  }
  SoloCasados = false;
  Mostrarpunteados->setVisible(true);
  Incorporar->setVisible(true);
  NombreFichero->setEnabled(true);
}

void TF57::DesmarcarGrupo() {
  if (!SoloCasados) {
    MensajeAviso(QStringLiteral("Debe primero seleccionar la línea de la que desea desmarcar el punteo"));
    return;
  }
  if (!Confirmar(QStringLiteral("Confirme que desea desmarcar el punteo seleccionado"), QString(), false)) return;
  FicheroBanco->First();
  int numero = FicheroBanco->Eof() ? 0 : int(FicheroBanco->FieldByName(QStringLiteral("NUMPUN"))->AsInteger());
  if (numero == 0 && (FicheroExtracto->First(), !FicheroExtracto->Eof()))
    numero = int(FicheroExtracto->FieldByName(QStringLiteral("NUMPUN"))->AsInteger());
  DejarGrupo();
  DesmarcarGrupoPunteo(FicheroBanco, FicheroExtracto, numero);
  AvisoalSalir = true;
  Refrescar();
}

void TF57::GrabarPunteo() {
  if (!ConClaves()) return;
  if (!Confirmar(QStringLiteral("Confirme que desea grabar todo el proceso de cuadre realizado"), QString(), false))
    return;
  DejarGrupo();
  QString error;
  bool hecho = false;
  {
    const TVentanaProceso ventana(QStringLiteral("Grabando datos ..."), false);
    hecho = GrabarPunteoBancario(FicheroBanco, FicheroExtracto, Ejercicio->Text().trimmed(),
                                 Subcuenta->Text().trimmed(), error);
  }
  if (!hecho) {
    MensajeAviso(error);
    return;
  }
  LimpiarSeleccion();
  Vaciar();
  AvisoalSalir = false;
  close();
}

void TF57::BorrarPunteo() {
  if (!ConClaves()) return;
  if (!Confirmar(QStringLiteral("Confirme que desea anular todo el punteo de la subcuenta en el ejercicio"),
                 QString(), false))
    return;
  DejarGrupo();
  QString error;
  bool hecho = false;
  {
    const TVentanaProceso ventana(QStringLiteral("Borrando datos ..."), false);
    hecho = BorrarPunteoBancario(Ejercicio->Text().trimmed(), Subcuenta->Text().trimmed(), error);
  }
  if (!hecho) {
    MensajeAviso(error);
    return;
  }
  AvisoalSalir = false;
  close();
}

void TF57::Barra1Funcion(int Funcion) {
  switch (Funcion) {
    case 1: return GrabarPunteo();
    case 2: return BorrarPunteo();
    case 5: return PuntearSeleccionados();
    case 10: return DesmarcarGrupo();
    case 16: return PunteoAutomatico();
    default: return;
  }
}
