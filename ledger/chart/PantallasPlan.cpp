#include "ledger/chart/PantallasPlan.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OpcionesCasilla.h"
#include "data/SiguienteCodigo.h"
#include "ledger/CamposLedger.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"

TEntrada* CampoTipoSubcuenta(TFormulario* Pantalla, QWidget* Padre) {
  const TAplicacion* app = ObtenerAplicacion();
  const bool conTabla = app && !app->Opciones[5][1].isEmpty();
  return new TEntrada(Pantalla, Padre,
                      {.Name = QStringLiteral("Tipo"), .Barra = 1, .TipoEntrada = TeOpciones,
                       .Field = QStringLiteral("TIP"), .Tipo = Entero, .TabladeOpciones = conTabla ? 5 : 0,
                       .Titulo = QStringLiteral("Tipo"), .TituloEsp = 75,
                       .Items = conTabla ? QStringList()
                                         : QStringList{QStringLiteral("Cliente"), QStringLiteral("Proveedor"),
                                                       QStringLiteral("Inmovilizado"), QStringLiteral("Tesorería"),
                                                       QStringLiteral("Existencias")}});
}

TEntrada* CampoOcultoDetalle(TFormulario* Pantalla, QWidget* Pagina, const char* Nombre, int Barra,
                             const char* Columna, TEntradaTipo Clase) {
  return new TEntrada(Pantalla, Pagina,
                      {.Name = QLatin1String(Nombre), .Barra = Barra, .TipodeBarra = Detalle,
                       .Field = QLatin1String(Columna), .Tipo = Clase, .LongitudEdit = 12,
                       .Titulo = QLatin1String(Nombre), .Visible = false});
}

QList<TColumna> ColumnasMovimientosSubcuenta(int AnchoLinea) {
  return {{QStringLiteral("LIN"), QStringLiteral("Línea"), AnchoLinea, Qt::AlignRight},
          {QStringLiteral("FEC"), QStringLiteral("Fecha"), 80, Qt::AlignLeft},
          {QStringLiteral("SER"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
          {QStringLiteral("COD"), QStringLiteral("Doc."), 60, Qt::AlignRight},
          {QStringLiteral("CON"), QStringLiteral("Concepto"), 300, Qt::AlignLeft},
          {QStringLiteral("DEB"), QStringLiteral("Debe"), 100, Qt::AlignRight},
          {QStringLiteral("HAB"), QStringLiteral("Haber"), 100, Qt::AlignRight},
          {QStringLiteral("SAL"), QStringLiteral("Saldo"), 100, Qt::AlignRight}};
}

QList<TColumna> ColumnasSaldosSubcuenta(int AnchoPeriodo) {
  return {{QStringLiteral("PER"), QStringLiteral("Per."), AnchoPeriodo, Qt::AlignRight},
          {QStringLiteral("NOMPER"), QStringLiteral("Periodo"), 120, Qt::AlignLeft},
          {QStringLiteral("DEB"), QStringLiteral("Importe debe"), 110, Qt::AlignRight},
          {QStringLiteral("HAB"), QStringLiteral("Importe haber"), 110, Qt::AlignRight},
          {QStringLiteral("DEU"), QStringLiteral("Saldo deudor"), 110, Qt::AlignRight},
          {QStringLiteral("ACR"), QStringLiteral("Saldo acreedor"), 110, Qt::AlignRight},
          {QStringLiteral("ACUM"), QStringLiteral("Saldo acumulado"), 110, Qt::AlignRight}};
}

QString CodigoVecino(int Fichero, const QString& Codigo, bool Siguiente) {
  QVariant r;
  if (Siguiente)
    SiguienteCodigo(Fichero, Codigo, r);
  else
    AnteriorCodigo(Fichero, Codigo, r);
  const QString otro = r.isNull() ? QString() : r.toString().trimmed();
  return otro == QLatin1String("0") || otro == Codigo ? QString() : otro;
}

namespace {

// The gap between one level's box and the next level's caption.
constexpr int kSeparacionNiveles = 16;

TEntrada* Casilla(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo) {
  return CasillaLedger(Pantalla, Padre, Nombre, Titulo, 0, 0, 80);
}

}  // namespace

QGroupBox* GrupoNivelesPlan(TFormulario* Pantalla, TEntrada*& Grupos, TEntrada*& Subgrupos, TEntrada*& Cuentas,
                            TEntrada*& Subcuentas, TEntrada*& Auxiliar) {
  auto* niveles = new QGroupBox(QStringLiteral("Visualizar Niveles"), Pantalla);
  niveles->setObjectName(QStringLiteral("GrupoNiveles"));
  auto* filaNiveles = new QHBoxLayout(niveles);
  Grupos = Casilla(Pantalla, niveles, "Grupos", QStringLiteral("Grupos"));
  Subgrupos = Casilla(Pantalla, niveles, "Subgrupos", QStringLiteral("Subgrupos"));
  Cuentas = Casilla(Pantalla, niveles, "Cuentas", QStringLiteral("Cuentas"));
  Subcuentas = Casilla(Pantalla, niveles, "Subcuentas", QStringLiteral("Subcuentas"));
  Auxiliar = Casilla(Pantalla, niveles, "Auxiliar", QStringLiteral("Auxiliares"));
  // Each box against its caption, a wider gap before the next option.
  filaNiveles->setSpacing(kSeparacionNiveles);
  for (TEntrada* c : {Grupos, Subgrupos, Cuentas, Subcuentas, Auxiliar}) {
    AjustarColumnaOpciones({c});
    filaNiveles->addWidget(c);
  }
  filaNiveles->addStretch();
  return niveles;
}

bool NivelMarcado(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

void EnlazarNivelesPlan(TInforme* Informe, TEntrada* Grupos, TEntrada* Subgrupos, TEntrada* Cuentas,
                        TEntrada* Auxiliar, TEntrada* Subcuentas) {
  auto nivel = [](TEntrada* c) {
    return [c](int, bool& SiImprime) { SiImprime = NivelMarcado(c); };
  };
  Informe->OnChequeoCabecera1 = nivel(Grupos);
  Informe->OnChequeoCabecera2 = nivel(Subgrupos);
  Informe->OnChequeoCabecera3 = nivel(Cuentas);
  Informe->OnChequeoCabecera4 = nivel(Auxiliar);
  Informe->OnChequeoLinea = [Subcuentas](bool& SiImprime) { SiImprime = NivelMarcado(Subcuentas); };
}

QGroupBox* GrupoRangoSubcuentas(TFormulario* Pantalla, TEntrada*& Inicial, TEntrada*& Final,
                                const QString& TituloInicial, const QString& TituloFinal, int TituloEsp) {
  auto* grupo = new QGroupBox(QStringLiteral("Subcuentas"), Pantalla);
  grupo->setObjectName(QStringLiteral("GrupoSubcuentas"));
  auto* fila = new QHBoxLayout(grupo);
  auto extremo = [&](const char* Nombre, const QString& Titulo) {
    auto* e = new TEntrada(Pantalla, grupo,
                           {.Name = QLatin1String(Nombre), .Barra = 1, .Caracteres = QStringLiteral("0123456789"),
                            .LongitudEdit = 12, .Titulo = Titulo, .TituloEsp = TituloEsp});
    e->OnExit = [e](QObject*) {
      const QString t = e->Text().trimmed();
      const int digitos = ParametrosActual().DigitosPlan;
      if (t.isEmpty() || digitos <= 0 || t.size() == digitos) return;
      try {
        e->setText(ExpandirCuenta(t, digitos));
      } catch (const ErrorPrograma& x) {
        MensajeAviso(x.Mensaje());
      }
    };
    fila->addWidget(e);
    return e;
  };
  Inicial = extremo("SubcuentaInicial", TituloInicial);
  Final = extremo("SubcuentaFinal", TituloFinal);
  return grupo;
}

TCadenaFiltro FiltroRangoSubcuentas(const QString& Desde, const QString& Hasta) {
  TCadenaFiltro filtro;
  if (!Desde.isEmpty()) filtro.Anadir(MayorIgual(QStringLiteral("COD"), Desde));
  if (!Hasta.isEmpty()) filtro.Anadir(MenorIgual(QStringLiteral("COD"), Hasta));
  return filtro;
}

QVBoxLayout* DisposicionFichaSubcuenta(TFormulario* Pantalla, TBarra*& Barra1, QGridLayout*& Rejilla) {
  auto* raiz = new QVBoxLayout(Pantalla);
  raiz->setContentsMargins(4, 4, 4, 4);
  Barra1 = new TBarra(Pantalla, Pantalla, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);
  Rejilla = new QGridLayout;
  raiz->addLayout(Rejilla);
  return raiz;
}

QTabWidget* CuadernoPlan(TFormulario* Pantalla, QVBoxLayout*& Raiz, int Estirar) {
  Raiz = new QVBoxLayout(Pantalla);
  Raiz->setContentsMargins(2, 2, 2, 2);
  auto* cuaderno = new QTabWidget(Pantalla);
  cuaderno->setObjectName(QStringLiteral("Cuaderno"));
  Raiz->addWidget(cuaderno, Estirar);
  return cuaderno;
}
