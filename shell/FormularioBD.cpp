#include "shell/FormularioBD.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "app/Aplicacion.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"

namespace {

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
constexpr int numeroColumnas = 7;

bool Inactiva(const TFilaBD& Fila) { return Fila.Valores.value(5).trimmed() == QLatin1String("*"); }

}  // namespace

TVentanaBD::TVentanaBD(const QString& Programa, bool NoVerNIF, bool NoVerPoblacion, bool NoVerProvincia,
                       int NumeroUsuario, QVector<TFilaBD> Filas, TBusquedaTecleada::TReloj Reloj)
    : todas(std::move(Filas)), busqueda(std::move(Reloj)) {
  setObjectName(QStringLiteral("VentanaBD"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(NumeroUsuario > 0 ? QStringLiteral("Selección de Empresa. Usuario ") + QString::number(NumeroUsuario)
                                   : QStringLiteral("Selección de Empresa"));
  int anchura = 972;

  auto* disposicion = new QHBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  lateral = new QWidget(this);
  lateral->setObjectName(QStringLiteral("TableroLateral"));
  lateral->setFixedWidth(54);
  auto* columnaBotones = new QVBoxLayout(lateral);
  const char* nombres[3] = {"BotonActivas", "BotonNoActivas", "BotonActivasNoAcvtivas"};
  const char* textos[3] = {"Activas", "Inactivas", "Todas"};
  for (int i = 0; i < 3; ++i) {
    botones[i] = new QToolButton(lateral);
    botones[i]->setObjectName(QString::fromLatin1(nombres[i]));
    botones[i]->setText(QString::fromUtf8(textos[i]));
    botones[i]->setCheckable(true);
    botones[i]->setCursor(Qt::PointingHandCursor);
    botones[i]->setFocusPolicy(Qt::NoFocus);
    columnaBotones->addWidget(botones[i]);
    connect(botones[i], &QToolButton::clicked, this, [this, i] { VisualizarBD(static_cast<TFiltroBD>(i)); });
  }
  columnaBotones->addStretch();
  disposicion->addWidget(lateral);

  modelo = new QStandardItemModel(0, numeroColumnas, this);
  for (int c = 0; c < numeroColumnas; ++c) {
    auto* titulo = new QStandardItem(QString::fromUtf8(columnas[c].Titulo));
    titulo->setTextAlignment(columnas[c].Centrada ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    modelo->setHorizontalHeaderItem(c, titulo);
  }
  tabla = new QTableView(this);
  tabla->setObjectName(QStringLiteral("TablaBD"));
  tabla->setModel(modelo);
  tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla->verticalHeader()->hide();
  tabla->setStyleSheet(QStringLiteral("QTableView { background-color: #C3E8E1; font-weight: bold; }"
                                      "QHeaderView::section { color: navy; font-weight: bold; }"));
  for (int c = 0; c < numeroColumnas; ++c) tabla->setColumnWidth(c, columnas[c].Anchura);
  tabla->installEventFilter(this);
  connect(tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { Ordenar(c); });
  connect(tabla, &QTableView::doubleClicked, this, [this] { ElegirEmpresa(); });
  disposicion->addWidget(tabla, 1);

  // Column rules by program and by the workstation's identity flags.
  const bool conFiltro = Programa == QLatin1String("DUVURO") || Programa == QLatin1String("VZKCUE") ||
                         Programa == QLatin1String("VZKSOD");
  if (!conFiltro) {
    lateral->hide();
    tabla->setColumnHidden(5, true);
    anchura -= 100;
  }
  if (Programa == QLatin1String("VZKREN"))
    anchura += 40;
  else
    tabla->setColumnHidden(6, true);
  if (NoVerNIF) {
    tabla->setColumnHidden(2, true);
    anchura -= 102;
  }
  if (NoVerPoblacion) {
    tabla->setColumnHidden(3, true);
    anchura -= 186;
  }
  if (NoVerProvincia) {
    tabla->setColumnHidden(4, true);
    anchura -= 120;
  }
  resize(anchura, 502);

  timer1 = new QTimer(this);
  timer1->setInterval(1000);
  connect(timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  timer1->start();

  VisualizarBD(Activas);
  tabla->setFocus();
}

void TVentanaBD::VisualizarBD(TFiltroBD Filtro) {
  filtro = Filtro;
  for (int i = 0; i < 3; ++i) botones[i]->setChecked(i == Filtro);
  vistas.clear();
  for (const TFilaBD& f : todas) {
    if (filtro == Activas && Inactiva(f)) continue;
    if (filtro == NoActivas && !Inactiva(f)) continue;
    vistas.push_back(f);
  }
  Rellenar();
}

void TVentanaBD::Ordenar(int Columna) {
  if (Columna < 0 || Columna >= numeroColumnas) return;
  const QString actual = CodigoActual();
  orden = Columna;
  Rellenar();
  for (int r = 0; r < vistas.size(); ++r)
    if (vistas[r].Valores.value(0) == actual) IrA(r);
}

void TVentanaBD::Rellenar() {
  const int c = orden;
  std::stable_sort(vistas.begin(), vistas.end(), [c](const TFilaBD& a, const TFilaBD& b) {
    if (c == 6) return a.Valores.value(c).toInt() < b.Valores.value(c).toInt();
    return QString::compare(a.Valores.value(c), b.Valores.value(c), Qt::CaseInsensitive) < 0;
  });
  modelo->setRowCount(0);
  for (const TFilaBD& f : vistas) {
    QList<QStandardItem*> fila;
    for (int k = 0; k < numeroColumnas; ++k) {
      auto* item = new QStandardItem(f.Valores.value(k));
      item->setTextAlignment(columnas[k].Centrada ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      fila.append(item);
    }
    modelo->appendRow(fila);
  }
  tabla->horizontalHeader()->setSortIndicatorShown(true);
  tabla->horizontalHeader()->setSortIndicator(orden, Qt::AscendingOrder);
  IrA(0);
}

void TVentanaBD::IrA(int Fila) {
  if (vistas.isEmpty()) return;
  Fila = std::clamp(Fila, 0, static_cast<int>(vistas.size()) - 1);
  tabla->setCurrentIndex(modelo->index(Fila, std::max(0, tabla->currentIndex().column())));
  tabla->selectRow(Fila);
}

int TVentanaBD::FilaActual() const { return vistas.isEmpty() ? -1 : tabla->currentIndex().row(); }

QString TVentanaBD::CodigoActual() const {
  const int f = FilaActual();
  return f < 0 || f >= vistas.size() ? QString() : vistas[f].Valores.value(0).trimmed();
}

int TVentanaBD::Filas() const { return static_cast<int>(vistas.size()); }

// The arrows move the sort column over the columns shown, hidden ones
// skipped.
void TVentanaBD::Barra1Funcion(int Funcion) {
  auto visible = [this](int c) { return !tabla->isColumnHidden(c); };
  switch (Funcion) {
    case 31: IrA(FilaActual() - 10); break;
    case 34: IrA(FilaActual() + 10); break;
    case 41:
      for (int c = orden - 1; c >= 0; --c)
        if (visible(c)) {
          Ordenar(c);
          break;
        }
      break;
    case 42:
      for (int c = orden + 1; c < numeroColumnas; ++c)
        if (visible(c)) {
          Ordenar(c);
          break;
        }
      break;
    case 43: IrA(FilaActual() - 1); break;
    case 44: IrA(FilaActual() + 1); break;
    default:
      if (Funcion == 32 || Funcion == 46 || (Funcion >= 48 && Funcion <= 255)) Buscar(QChar(Funcion));
      break;
  }
}

void TVentanaBD::Buscar(QChar Caracter) {
  timer1->stop();
  const QString& texto = busqueda.Anadir(Caracter);
  for (int r = 0; r < vistas.size(); ++r)
    if (vistas[r].Valores.value(orden).startsWith(texto, Qt::CaseInsensitive)) {
      IrA(r);
      break;
    }
  timer1->start();
}

void TVentanaBD::ElegirEmpresa() {
  if (FilaActual() < 0) return;
  BDLeida = CodigoActual();
  accept();
}

bool TVentanaBD::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == tabla && Evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(Evento);
    switch (tecla->key()) {
      case Qt::Key_PageUp: Barra1Funcion(31); return true;
      case Qt::Key_PageDown: Barra1Funcion(34); return true;
      case Qt::Key_Left: Barra1Funcion(41); return true;
      case Qt::Key_Right: Barra1Funcion(42); return true;
      case Qt::Key_Up: Barra1Funcion(43); return true;
      case Qt::Key_Down: Barra1Funcion(44); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: ElegirEmpresa(); return true;
      case Qt::Key_Escape:
        BDLeida.clear();
        reject();
        return true;
      default: break;
    }
    const QString texto = tecla->text();
    if (texto.size() == 1) {
      const QChar c = texto.at(0).toUpper();
      if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c.isDigit() || (c.unicode() > 64 && c.unicode() <= 255)) {
        Barra1Funcion(c.unicode());
        return true;
      }
    }
  }
  return QDialog::eventFilter(Objeto, Evento);
}

QVector<TFilaBD> TFormularioBD::LeerEmpresas(int Programa) {
  QVector<TFilaBD> filas;
  if (Programa == 0) return filas;
  const QString leidas = QStringLiteral("DAT,EMP,CIF,POB,PRO,BAJ,ANOREN");
  if (const TConsultaAbierta q{AbrirConsulta(921, QStringLiteral("DAT"), leidas, 0,
                                             TCadenaFiltro(Igual(QStringLiteral("PRG"), Programa)))}) {
    for (q->First(); !q->Eof(); q->Next()) {
      TFilaBD f;
      for (const TColumnaBD& c : columnas) {
        const TField* campo = q->FindField(QString::fromLatin1(c.Campo));
        QString valor = campo && !campo->IsNull() ? campo->AsString().trimmed() : QString();
        if (campo && QLatin1String(c.Campo) == QLatin1String("ANOREN") && campo->AsInteger() == 0) valor.clear();
        f.Valores.append(valor);
      }
      filas.push_back(f);
    }
  }
  return filas;
}

bool TFormularioBD::Execute(QWidget* Padre) {
  BDLeida.clear();
  // The registry is read afresh: another workstation may have changed it.
  aplicacion.CerrarFichero(921);
  QVector<TFilaBD> filas = LeerEmpresas(aplicacion.NumeroAplicacion921);
  aplicacion.CerrarFichero(921);
  TVentanaBD ventana(aplicacion.Aplicacion, aplicacion.NoVerNIF, aplicacion.NoVerPoblacion,
                     aplicacion.NoVerProvincia, aplicacion.NumeroUsuario, std::move(filas));
  if (Padre) ventana.setParent(Padre, ventana.windowFlags());
  aplicacion.PintarCampos(&ventana);
  ventana.exec();
  BDLeida = ventana.BDLeida;
  return true;
}
