#include "controls/FormularioRuta.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

TVentanaRuta::TVentanaRuta(QWidget* Padre) : QDialog(Padre) {
  setObjectName(QStringLiteral("VentanaRuta"));
  setWindowTitle(QStringLiteral("Selección de carpeta"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(404, 473);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Arbol = new QTreeView(Panel1);
  Arbol->setObjectName(QStringLiteral("Arbol"));
  Modelo = new QFileSystemModel(Arbol);
  // Folders only, hidden ones left out, with the desktop's folder icons
  // (the model's own icon provider); the whole file system from "/".
  Modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  Modelo->setReadOnly(true);
  Modelo->setRootPath(QDir::rootPath());
  Arbol->setModel(Modelo);
  for (int c = 1; c < Modelo->columnCount(); ++c) Arbol->hideColumn(c);
  Arbol->header()->hide();
  Arbol->setRootIsDecorated(false);
  Arbol->setContextMenuPolicy(Qt::NoContextMenu);
  auto* disposicion1 = new QVBoxLayout(Panel1);
  disposicion1->setContentsMargins(0, 0, 0, 0);
  disposicion1->addWidget(Arbol);

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(41);
  BotonSi2 = new QPushButton(QStringLiteral("Aceptar"), Panel2);
  BotonSi2->setObjectName(QStringLiteral("BotonSi2"));
  QFont letra = BotonSi2->font();
  letra.setBold(true);
  BotonSi2->setFont(letra);
  BotonSi2->setDefault(true);
  BotonSi2->setGeometry(160, 8, 85, 25);
  connect(BotonSi2, &QPushButton::clicked, this, &QDialog::accept);

  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  disposicion->addWidget(Panel1, 1);
  disposicion->addWidget(Panel2);
}

QModelIndex TVentanaRuta::Indice(const QString& Carpeta) const { return Modelo->index(Carpeta); }

bool TVentanaRuta::SituarEn(const QString& Carpeta) {
  const QFileInfo info(Carpeta);
  if (Carpeta.isEmpty() || !info.isDir() || !info.isReadable()) return false;
  const QModelIndex indice = Modelo->index(info.absoluteFilePath());
  if (!indice.isValid()) return false;
  for (QModelIndex p = indice.parent(); p.isValid(); p = p.parent()) Arbol->expand(p);
  Arbol->setCurrentIndex(indice);
  Arbol->scrollTo(indice);
  return true;
}

QString TVentanaRuta::RutaActual() const {
  const QModelIndex indice = Arbol->currentIndex();
  return indice.isValid() ? Modelo->filePath(indice) : QString();
}

TFormularioRuta::TFormularioRuta(QObject* Padre) : QObject(Padre) {}

bool TFormularioRuta::Execute() {
  QPointer<QWidget> previa = QApplication::activeWindow();
  // A window of its own, centred on the screen: the field it was opened
  // from is not left while it is shown.
  auto forma = std::make_unique<TVentanaRuta>();
  ventana = forma.get();
  // A folder that is gone or cannot be read opens the tree on the home
  // folder instead.
  if (!forma->SituarEn(RutaInicial)) forma->SituarEn(QDir::homePath());
  connect(forma->Arbol, &QTreeView::clicked, this, [this](const QModelIndex& Indice) {
    if (ventana && Indice.isValid()) RutaLeida = ventana->Modelo->filePath(Indice);
  });
  connect(forma->BotonSi2, &QPushButton::clicked, this, [this] {
    if (ventana && !ventana->RutaActual().isEmpty()) RutaLeida = ventana->RutaActual();
  });
  const bool aceptado = forma->exec() == QDialog::Accepted;
  forma.reset();
  // The window that had the focus takes it back (a closed modal window does
  // not always give the activation back).
  if (previa) previa->activateWindow();
  return aceptado;
}
