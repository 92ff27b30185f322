#pragma once
// The folder window ("Selección de carpeta"): a tree of the folders of the
// file system and "Aceptar". Execute shows it modally and leaves in
// RutaLeida the last folder clicked in the tree, whichever way the window
// was closed.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QFileSystemModel;
class QFrame;
class QPushButton;
class QTreeView;

class TVentanaRuta : public QDialog {
  Q_OBJECT

 public:
  explicit TVentanaRuta(QWidget* Padre = nullptr);

  // Makes a folder the tree's current one, its parents expanded; false when
  // it is not a folder that can be listed.
  bool SituarEn(const QString& Carpeta);
  // The folder of the tree's current item; empty when none.
  QString RutaActual() const;
  // The item of a folder in the tree (for clicking it).
  QModelIndex Indice(const QString& Carpeta) const;

  QFrame* Panel1 = nullptr;
  QTreeView* Arbol = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* BotonSi2 = nullptr;
  QFileSystemModel* Modelo = nullptr;
};

class TFormularioRuta : public QObject {
  Q_OBJECT

 public:
  explicit TFormularioRuta(QObject* Padre = nullptr);

  // The folder the tree opens on (the user's home when it is empty or not
  // a folder).
  QString RutaInicial;
  // The last folder clicked; "Aceptar" takes the tree's current folder.
  QString RutaLeida;

  // Shows the window modally; true when it was closed with "Aceptar".
  bool Execute();

  // The window while it is shown.
  TVentanaRuta* Ventana() const { return ventana; }

 private:
  QPointer<TVentanaRuta> ventana;
};
