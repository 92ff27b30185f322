#include "links/P34.h"

#include <memory>

#include "accounting/DiferenciasContabilidades.h"
#include "accounting/EmpresaAdjunta.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/closing/CamposOrigen.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

TEntradaConsulta* CampoSubcuenta(TFormulario* Pantalla, const char* Nombre, const QString& Titulo, int Top) {
  return CampoSubcuentaLibro(Pantalla, Pantalla,
                             {.Name = QLatin1String(Nombre),
                              .Left = 10,
                              .Top = Top,
                              .Titulo = Titulo,
                              .TituloEsp = 110,
                              .WidthEntrada = 100,
                              .WidthSalida = 300});
}

// The typed code expanded to the chart's digits; unchanged when it cannot
// be.
void Expandir(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  if (texto.isEmpty() || digitos <= 0 || texto.size() == digitos) return;
  try {
    const QString cuenta = ExpandirCuenta(texto, digitos);
    if (!cuenta.isEmpty() && cuenta != Campo->Text()) Campo->setText(cuenta);
  } catch (const ErrorPrograma&) {
  }
}

}  // namespace

TF34::TF34(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F34"));
  setWindowTitle(QStringLiteral("Búsqueda de diferencias"));
  setTag(34);
  resize(560, 250);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Origen = CampoEmpresaOrigen(
      this, this, "Origen", QStringLiteral("Base de datos"), 10, 50, 110,
      QStringLiteral("DAT(50/B.Datos),EMP(300/Empresa),CIF(100/N.I.F.),POB(200/Población),PRO(200/Provincia)"));
  Periodo = CampoPeriodoSeleccionLibro(this, QStringLiteral("Periodo Contable"), 10, 80, 110);
  FechaInicial = CampoFechaLibro(this, this, "FechaInicial", QStringLiteral("Fecha inicial"), 10, 110, 110);
  FechaFinal = CampoFechaLibro(this, this, "FechaFinal", QStringLiteral("Fecha final"), 300, 110, 90);
  SubcuentaInicial = CampoSubcuenta(this, "SubcuentaInicial", QStringLiteral("Subcuenta inicial"), 140);
  SubcuentaFinal = CampoSubcuenta(this, "SubcuentaFinal", QStringLiteral("Subcuenta final"), 170);

  AplicarBarraListadosLibro(Barra1, Origen);
  for (TEntradaConsulta* c : {Origen, Periodo, SubcuentaInicial, SubcuentaFinal}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Origen->OnPulsaBoton = [this](QObject*) { OrigenPulsaBoton(); };
  Origen->OnSalidaconCambio = [this](QObject*) { OrigenSalidaconCambio(); };
  SubcuentaInicial->OnAntesdeLeer = [this](QObject*) { SubcuentaInicialAntesdeLeer(); };
  SubcuentaFinal->OnAntesdeLeer = [this](QObject*) { SubcuentaFinalAntesdeLeer(); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->Nombre = QStringLiteral("Diferencia entre contabilidades");
  Informe1->Titulo = QStringLiteral("Diferencia entre contabilidades");
  Informe1->Cabecera = DisenoListadoDiferencias();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF34::~TF34() { delete FicInforme; }

void TF34::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  AsignarPeriodo();
  PrimerPaso = true;
}

void TF34::PeriodoSalidaconCambio() { AsignarPeriodo(); }

void TF34::AsignarPeriodo() {
  if (!FechasPeriodoLibro(Periodo, FechaInicial, FechaFinal)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  FicheroSubcuentas = p.AnoInicial > 2007 ? 415 : 5;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

void TF34::OrigenPulsaBoton() { FiltrarEmpresaOrigen(Origen); }

void TF34::OrigenSalidaconCambio() {
  TAplicacion* a = ObtenerAplicacion();
  const QString codigo = Origen->Valor().toString().trimmed();
  if (!a || codigo.isEmpty()) return;
  if (codigo.compare(a->BDatos.trimmed(), Qt::CaseInsensitive) == 0) {
    MensajeAviso(QStringLiteral("La base de datos origen no puede ser la misma que la actual"));
    Origen->setValor(QString());
    Origen->Foco();
  }
}

void TF34::SubcuentaInicialAntesdeLeer() {
  Expandir(SubcuentaInicial);
  SubcuentaFinal->setValor(SubcuentaInicial->Text().trimmed());
}

void TF34::SubcuentaFinalAntesdeLeer() { Expandir(SubcuentaFinal); }

void TF34::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  try {
    Comparar(Funcion);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF34::Comparar(int Funcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString otra = Origen->Valor().toString().trimmed();
  if (otra.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado Base de datos a comparar"));
    Origen->Foco();
    return;
  }
  // The open company itself is never the other side.
  std::unique_ptr<TEmpresaAdjunta> adjunta;
  if (otra.compare(a->BDatos.trimmed(), Qt::CaseInsensitive) != 0)
    adjunta = std::make_unique<TEmpresaAdjunta>(*a, otra, QList<int>{7, FicheroSubcuentas});
  if (!adjunta || !adjunta->Abierta()) {
    MensajeAviso(QStringLiteral("No se puede conectar con la base de datos a comparar"));
    Origen->Foco();
    return;
  }
  TSeleccionDiferencias s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  if (s.Periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado el periodo contable"));
    Origen->Foco();
    return;
  }
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  s.SubcuentaInicial = SubcuentaInicial->Valor().toString().trimmed();
  s.SubcuentaFinal = SubcuentaFinal->Valor().toString().trimmed();
  s.FicheroSubcuentas = FicheroSubcuentas;

  QList<TDiferenciaApunte> filas;
  NoSeguir = !BuscarDiferencias(a->BDatos.trimmed(), otra.toUpper(), s, filas);
  // The other database is released before the listing runs; the names the
  // listing shows come from the registry.
  adjunta.reset();
  if (NoSeguir) return;
  const std::unique_ptr<TClientDataSet> tabla(
      CrearTablaMemoria(QStringLiteral("FicInforme_34"), DefinicionInformeDiferencias()));
  tabla->CreateDataSet();
  for (const TDiferenciaApunte& f : filas) {
    tabla->Append();
    tabla->FieldByName(QStringLiteral("BD"))->setValue(f.BD);
    tabla->FieldByName(QStringLiteral("LIN"))->setValue(f.Linea);
    tabla->FieldByName(QStringLiteral("ASI"))->setValue(f.Asiento);
    tabla->FieldByName(QStringLiteral("FEC"))->setValue(f.FechaIlegible ? QVariant() : QVariant(f.Fecha));
    tabla->FieldByName(QStringLiteral("CTA"))->setValue(f.Subcuenta);
    // A date or amount that could not be read is said in the description
    // and left blank, never listed as a figure.
    tabla->FieldByName(QStringLiteral("NOMCTA"))->setValue(DescripcionDiferencia(f).left(80));
    tabla->FieldByName(QStringLiteral("DEBE"))->setValue(f.DebeIlegible ? QVariant() : QVariant(f.Debe));
    tabla->FieldByName(QStringLiteral("HABER"))->setValue(f.HaberIlegible ? QVariant() : QVariant(f.Haber));
    tabla->Post();
  }
  FicInforme = tabla.get();
  const struct Fin {
    TF34* f;
    ~Fin() {
      f->Informe1->FicheroDataSet = nullptr;
      f->FicInforme = nullptr;
    }
  } fin{this};
  Informe1->Inicializar();
  Informe1->FicheroDataSet = tabla.get();
  Informe1->Titulo = QStringLiteral("Diferencia entre contabilidades");
  if (Funcion == 5) {
    Informe1->EMail = ParametrosActual().EMail;
    Informe1->Asunto = Informe1->Titulo;
    Informe1->VentanaCorreo = true;
  }
  Informe1->Listar(Funcion, QStringLiteral("BD,LIN"));
}
