#pragma once
// Screen 151, "Generación de modelos por lotes": for one model and period,
// the stored self-assessments of every client company that files by file,
// chosen by the kind of document (tax/data/batch/DeclaracionesLote.h), read into
// the work table "NRC151"; the user drops the lines not wanted and
// function 1 writes the batch file of their pre-filing lines and, for
// debits to the account, the file of their payment-code lines.

#include <QList>
#include <QString>

#include "tax/batch/FormularioEmpresasClientes.h"
#include "tax/data/batch/DeclaracionesLote.h"

class TEntrada;

class TF151 : public TFormularioEmpresasClientes {
  Q_OBJECT

 public:
  explicit TF151(QWidget* Propietario = nullptr);

  TEntrada* Ano = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* Modelo = nullptr;
  TEntrada* TipoDocumentos = nullptr;
  // The key of the line under the cursor.
  TEntrada* CampoEmpresa = nullptr;
  TEntrada* Socio = nullptr;

  // 11 reads the returns, 1 writes the files.
  void Barra1Funcion(int Funcion) override;
  void ModeloSalidaconCambio();
  void LeerDeclaracionesLote();
  // The checks, then the files; the result of the run (empty names when
  // nothing was written).
  TResultadoLote GenerarFicherosLote();
  // The lines of the work table in the order of company and partner.
  QList<TLineaLote> LineasTabla() const;

 protected:
  void PrimeraVez() override;
  QString ClaveLinea() const override;
};
