#pragma once
// A temporary installation root for one test: DUVURO_RAIZ points at a new
// folder named VZK (and DUVURO_RAIZ_PUESTO at the same folder, or at a
// separate workstation root) until the object goes away.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TRaizTemporal {
 public:
  // With PuestoAparte the workstation root is a second folder (VZKPUESTO).
  explicit TRaizTemporal(bool PuestoAparte = false);
  ~TRaizTemporal();
  TRaizTemporal(const TRaizTemporal&) = delete;
  TRaizTemporal& operator=(const TRaizTemporal&) = delete;

  // The installation root ("/tmp/.../VZK") and the workstation root.
  QString Raiz() const { return raiz; }
  QString Puesto() const { return puesto; }
  // Path of a fragment below the installation root ("DUVURO/DUVURO.VZK").
  QString Ruta(const QString& Fragmento) const;
  QString RutaPuesto(const QString& Fragmento) const;

  // Writes a text file below the installation root (lines ended with CR LF),
  // creating its folders.
  void Escribir(const QString& Fragmento, const QStringList& Lineas) const;
  void EscribirPuesto(const QString& Fragmento, const QStringList& Lineas) const;
  // The lines of a file below the root (without line ends); empty when absent.
  QStringList Leer(const QString& Fragmento) const;
  QStringList LeerPuesto(const QString& Fragmento) const;
  // The raw bytes of a file below the root.
  QByteArray Bytes(const QString& Fragmento) const;
  // Copies the shipped files (install/ of the source tree) into the root.
  void CopiarInstalacion() const;

 private:
  QTemporaryDir carpeta;
  QString raiz;
  QString puesto;
  QByteArray raizAnterior;
  QByteArray puestoAnterior;
  bool habiaRaiz = false;
  bool habiaPuesto = false;
};

// The source tree, where the shipped files and the scripts are read from.
QString CarpetaFuentes();
