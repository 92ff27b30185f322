#pragma once
// The splash window shown while the program starts and while a company is
// opened: the brand picture, the progress gauge "Barra" and the two text
// lines "LabelProceso1" and "LabelProceso2", reached by name.

#include <QString>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

// The brand looks, in the order their marker files are looked for.
enum class TMarcaSplash { Gorvanti, VZK, SaaS, Quirvo, Velt, Tercero, Ninguna };

// The look chosen by the marker files present in the program's folder (the
// first of "GORVANTI.ICO", "VZK.ICO", "SAAS.ICO", "QUIRVO.ICO", "VELT.ICO",
// "TERCERO.ICO" that is present).
TMarcaSplash ElegirMarcaSplash(const QStringList& FicherosPresentes);
// The marker file of a look ("VZK.ICO"); empty for none.
QString FicheroMarcaSplash(TMarcaSplash Marca);
// The picture component of a look ("ImagenVZK").
QString ImagenMarcaSplash(TMarcaSplash Marca);

class TFSplash final : public QWidget {
  Q_OBJECT

 public:
  // Carpeta: the program's own folder, where the marker files and the
  // pictures of the brand looks are looked for.
  explicit TFSplash(const QString& Carpeta, QWidget* Parent = nullptr);

  TMarcaSplash Marca() const { return marca; }
  // The marker file chosen (the application's icon), empty when none.
  QString Icono() const { return icono; }

  // Shows one brand picture and hides the others.
  void MostrarImagen(const QString& Nombre);
  void RepintarImagenes();

 private:
  void Disponer();

  TMarcaSplash marca = TMarcaSplash::Ninguna;
  QString carpeta;
  QString icono;
  QFrame* tablero = nullptr;
  QList<QLabel*> imagenes;
  QProgressBar* barra = nullptr;
  QLabel* linea1 = nullptr;
  QLabel* linea2 = nullptr;
};
