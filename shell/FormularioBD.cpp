#include "shell/FormularioBD.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Alinear.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "controls/LetraPrograma.h"
#include "controls/Tabla.h"
#include "controls/Tablero.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/Barra.h"

namespace {

// The grid's columns, in order: field, title, width, centred.
struct TColumnaBD {
  const char* Campo;
  const char* Titulo;
  int Anchura;
  bool Centrada;
};
const TColumnaBD columnas[] = {
    {"DAT", "Código", 65, true},      {"EMP", "Empresa", 359, false}, {"CIF", "N.I.F.", 102, true},
    {"POB", "Población", 186, false}, {"PRO", "Provincia", 120, false}, {"BAJ", "Inactiva", 50, true},
    {"ANOREN", "Año", 40, true}};

const QString kDefinicion = QStringLiteral("S6_DAT*,S40_EMP,S14_CIF,S30_POB,S30_PRO,S1_BAJ,I_ANOREN");

bool Nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

}  // namespace

// ---- The window ----

TVentanaBD::TVentanaBD(TFormularioBD& Formulario, TBusquedaTecleada::TReloj Reloj)
    : TFormulario(nullptr), formulario(Formulario), busqueda(std::move(Reloj)) {
  setObjectName(QStringLiteral("VentanaBD"));
  setWindowTitle(QStringLiteral("Selección de Empresa"));
  // A dialog border without border icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(972, 502);
  setFont(LetraPrograma());

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->hide();

  TableroLateral = new TTablero(this, this, {.Name = QStringLiteral("TableroLateral"), .Width = 54, .Align = alLeft});
  auto* lateral = new QVBoxLayout(TableroLateral);
  lateral->setContentsMargins(2, 4, 2, 4);
  lateral->setSpacing(4);
  // The filter in force, one picture visible at a time, and the three
  // buttons that choose it.
  auto estado = [this, lateral](const QString& Nombre, const QString& Texto) {
    auto* l = new QLabel(Texto, TableroLateral);
    l->setObjectName(Nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: navy; font-weight: bold; }"));
    l->hide();
    lateral->addWidget(l);
    return l;
  };
  BarraActivas = estado(QStringLiteral("BarraActivas"), QStringLiteral("Activas"));
  BarraNoActivas = estado(QStringLiteral("BarraNoActivas"), QStringLiteral("Inactivas"));
  BarraActivasNoActivas = estado(QStringLiteral("BarraActivasNoActivas"), QStringLiteral("Todas"));
  auto boton = [this, lateral](const QString& Nombre, const QString& Texto) {
    auto* b = new TBotonGrafico(TableroLateral, this);
    b->setName(Nombre);
    b->setText(Texto);
    b->setToolTip(Texto);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(48);
    lateral->addWidget(b);
    return b;
  };
  BotonActivas = boton(QStringLiteral("BotonActivas"), QStringLiteral("Activas"));
  BotonNoActivas = boton(QStringLiteral("BotonNoActivas"), QStringLiteral("Inactivas"));
  BotonActivasNoAcvtivas = boton(QStringLiteral("BotonActivasNoAcvtivas"), QStringLiteral("Todas"));
  lateral->addStretch();

  TablaBD = new TTabla(this, this, {.Name = QStringLiteral("TablaBD"), .Lineas = 10, .ColumnaOrdenacion = 0});
  EstablecerAlign(TablaBD, alClient);
  TablaBD->setSelectionBehavior(QAbstractItemView::SelectRows);
  TablaBD->setTabKeyNavigation(false);
  QPalette titulos = TablaBD->horizontalHeader()->palette();
  titulos.setColor(QPalette::ButtonText, QColor(0, 0, 128));
  TablaBD->horizontalHeader()->setPalette(titulos);
  QList<TColumna> lista;
  for (const TColumnaBD& c : columnas)
    lista << TColumna{QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo), c.Anchura,
                      c.Centrada ? Qt::AlignHCenter : Qt::AlignLeft};
  TablaBD->setColumns(lista);
  TablaBD->installEventFilter(this);

  // The registry's codes are 1 to 6 characters long: the key field takes
  // them whole.
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Barra = 1, .Field = QStringLiteral("DAT"),
                         .LongitudEdit = 6, .Titulo = QStringLiteral("bd"), .Visible = false});

  auto radio = [this](const QString& Nombre) {
    auto* r = new QRadioButton(this);
    r->setObjectName(Nombre);
    r->hide();
    connect(r, &QRadioButton::toggled, this, [this](bool Marcado) {
      if (Marcado) VisualizarBD();
    });
    return r;
  };
  Activas = radio(QStringLiteral("Activas"));
  NoActivas = radio(QStringLiteral("NoActivas"));
  ActivasNoActivas = radio(QStringLiteral("ActivasNoActivas"));
  connect(BotonActivas, &QToolButton::clicked, this, [this] { Activas->setChecked(true); });
  connect(BotonNoActivas, &QToolButton::clicked, this, [this] { NoActivas->setChecked(true); });
  connect(BotonActivasNoAcvtivas, &QToolButton::clicked, this, [this] { ActivasNoActivas->setChecked(true); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Fichero = 0, .TipoBarra = TbMaestro, .Grid = TablaBD,
                   .CampoClavePrimera = Codigo, .CampoFoco = Codigo});
  Barra1->OnFuncion = [this](QObject* Sender, int Funcion) { Barra1Funcion(Sender, Funcion); };
  OnClose = [this](QObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  Loaded();
}

TVentanaBD::~TVentanaBD() {
  TCloseAction accion = caHide;
  FormClose(this, accion);
}

void TVentanaBD::showEvent(QShowEvent* Evento) {
  TFormulario::showEvent(Evento);
  TablaBD->setFocus(Qt::ActiveWindowFocusReason);
}

bool TVentanaBD::eventFilter(QObject* Objeto, QEvent* Evento) {
  // Typed characters are the type-ahead's (the bar has passed them on):
  // the grid's own keyboard search must not move the row again.
  if (Objeto == TablaBD && Evento->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(Evento)->text();
    if (!t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127) return true;
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

void TVentanaBD::VisualizarBD() {
  BarraActivas->hide();
  BarraNoActivas->hide();
  BarraActivasNoActivas->hide();
  try {
    if (Activas->isChecked()) {
      Barra1->AnadirFiltroTabla("(BAJ='' OR BAJ IS NULL)"_sql);
      BarraActivas->show();
    } else if (NoActivas->isChecked()) {
      Barra1->AnadirFiltroTabla("(BAJ='*' AND BAJ IS NOT NULL)"_sql);
      BarraNoActivas->show();
    } else if (ActivasNoActivas->isChecked()) {
      Barra1->AnadirFiltroTabla(""_sql);
      BarraActivasNoActivas->show();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
}

void TVentanaBD::Barra1Funcion(QObject* Sender, int Funcion) {
  (void)Sender;
  switch (Funcion) {
    case 31: Mover(-10); return;
    case 34: Mover(10); return;
    case 41: CambiarOrden(-1); return;
    case 42: CambiarOrden(1); return;
    case 43: Mover(-1); return;
    case 44: Mover(1); return;
    default:
      if (Funcion == 32 || Funcion == 46 || (Funcion >= 48 && Funcion <= 255)) Buscar(QChar(Funcion));
      return;
  }
}

void TVentanaBD::Mover(int Filas) {
  TDataSet* ds = TablaBD->DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  for (int i = 0; i < std::abs(Filas); ++i) {
    if (Filas > 0) {
      ds->Next();
      if (ds->Eof()) break;
    } else {
      ds->Prior();
      if (ds->Bof()) break;
    }
  }
  TablaBD->SincronizarCursor();
}

// The sort column moves over the columns shown: a hidden one is not
// something the user can read or type into.
void TVentanaBD::CambiarOrden(int Sentido) {
  const int n = TablaBD->NumeroColumnas();
  for (int c = TablaBD->ColumnaOrdenacion() + Sentido; c >= 0 && c < n; c += Sentido)
    if (!TablaBD->isColumnHidden(c)) {
      Barra1->ClickenTitulo(TablaBD->Columna(c), false);
      return;
    }
}

void TVentanaBD::Buscar(QChar Caracter) {
  Timer1->stop();
  const QString& texto = busqueda.Anadir(Caracter);
  TDataSet* ds = TablaBD->DataSet();
  auto* datos = qobject_cast<TClientDataSet*>(ds);
  const QString campo = Barra1->CampoOrdenGrid();
  if (datos && datos->Active() && !datos->IsEmpty() && datos->FindField(campo)) {
    const TBookmark marca = datos->GetBookmark();
    TBookmark hallada = 0;
    // The first row, in the grid's order, whose value begins with the text
    // in any case.
    for (datos->First(); !datos->Eof() && hallada == 0; datos->Next()) {
      const QVariant v = datos->FieldByName(campo)->Value();
      const QString inicio = (Nulo(v) ? QString() : v.toString()).left(texto.size());
      if (inicio.size() == texto.size() && CompararTextoSinMayusculas(inicio, texto) == 0)
        hallada = datos->GetBookmark();
    }
    datos->GotoBookmark(hallada != 0 ? hallada : marca);
    TablaBD->SincronizarCursor();
  }
  Timer1->start();
}

void TVentanaBD::Timer1Timer() { busqueda.Limpiar(); }

void TVentanaBD::ElegirEmpresa(QObject* Sender) {
  (void)Sender;
  formulario.BDLeida = Codigo->Valor().toString().trimmed();
  Close();
}

void TVentanaBD::FormClose(QObject* Sender, TCloseAction& Action) {
  (void)Sender;
  (void)Action;
  if (!FicheroTemporal) return;
  // The bar and the grid let go of the dataset before it goes.
  TablaBD->setDataSource(nullptr);
  Barra1->FicheroDataSet = nullptr;
  Barra1->QueryComun = nullptr;
  CerrarConjuntoRegistrado(Barra1->Aplicacion(), FicheroTemporal, NumFicheroTemporal);
}

QString TVentanaBD::CodigoActual() const {
  TDataSet* ds = TablaBD->DataSet();
  if (!ds || !ds->Active() || ds->IsEmpty()) return QString();
  const TField* f = ds->FindField(QStringLiteral("DAT"));
  return f ? f->AsString().trimmed() : QString();
}

int TVentanaBD::Filas() const {
  TDataSet* ds = TablaBD->DataSet();
  return ds && ds->Active() ? ds->RecordCount() : 0;
}

// ---- The component ----

bool TFormularioBD::Execute() {
  BDLeida.clear();
  TAplicacion& a = aplicacion;
  TVentanaBD v(*this, Reloj);
  ventana = &v;
  struct TFin {
    TVentanaBD*& v;
    ~TFin() { v = nullptr; }
  } fin{ventana};

  a.PintarCampos(&v);
  QTableView* t = v.TablaBD;
  int anchura = v.width();
  const QString& programa = a.Aplicacion;
  if (programa != QLatin1String("DUVURO") && programa != QLatin1String("VZKCUE") &&
      programa != QLatin1String("VZKSOD")) {
    v.TableroLateral->hide();
    t->setColumnHidden(5, true);
    anchura -= 100;
  }
  if (programa == QLatin1String("VZKREN"))
    anchura += 40;
  else
    t->setColumnHidden(6, true);
  if (a.NoVerNIF) {
    t->setColumnHidden(2, true);
    anchura -= 102;
  }
  if (a.NoVerPoblacion) {
    t->setColumnHidden(3, true);
    anchura -= 186;
  }
  if (a.NoVerProvincia) {
    t->setColumnHidden(4, true);
    anchura -= 120;
  }
  v.resize(anchura, v.height());

  TBarra* b = v.Barra1;
  b->OnDespuesdeLeer = [&v](QObject* Sender) { v.ElegirEmpresa(Sender); };
  b->resize(b->width(), 613);
  b->setAplicacion(&a);
  b->BarraConsulta = true;
  if (a.NumeroUsuario > 0)
    v.setWindowTitle(QStringLiteral("Selección de Empresa. Usuario ") + QString::number(a.NumeroUsuario));

  v.Timer1Timer();
  try {
    v.FicheroTemporal = CrearTablaMemoria(QStringLiteral("BasesDatos"), kDefinicion);
    b->AsignarTemporalaBarra(v.FicheroTemporal, v.NumFicheroTemporal);

    // The registry is read afresh: another workstation may have changed
    // it. A program outside the family table lists no companies.
    const int numero = a.NumeroProgramaCodigo(programa);
    if (numero != 0) {
      a.CerrarFichero(921);
      const TConsultaAbierta q{AbrirConsulta(921, QStringLiteral("DAT"),
                                             QStringLiteral("DAT,EMP,CIF,POB,PRO,BAJ,ANOREN"), 0,
                                             TCadenaFiltro(Igual(QStringLiteral("PRG"), numero)))};
      TClientDataSet* d = v.FicheroTemporal;
      for (q->First(); !q->Eof(); q->Next()) {
        d->Append();
        for (const TColumnaBD& c : columnas) {
          const QString campo = QString::fromLatin1(c.Campo);
          if (const TField* f = q->FindField(campo)) d->FieldByName(campo)->setValue(f->Value());
        }
        d->Post();
      }
      a.CerrarFichero(921);
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }

  b->Inicializar(false, false);
  v.TablaBD->Refrescar();
  v.Activas->setChecked(true);
  v.exec();
  return false;
}
