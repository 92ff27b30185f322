#pragma once
// Screen 88, "Gestión de N.R.C.": the ordinary returns of one period, over
// every client company that files by file, that are to be paid by debit at
// one bank and still have no payment code (tax/data/batch/GestionNRC.h), read
// into the work table "NRC088"; the user drops the lines not wanted and
// function 1 writes the bank's request file for the rest.

#include <QList>
#include <QString>

#include "tax/batch/FormularioEmpresasClientes.h"
#include "tax/data/batch/GestionNRC.h"

class TEntrada;
class TEntradaConsulta;

class TF88 : public TFormularioEmpresasClientes {
  Q_OBJECT

 public:
  explicit TF88(QWidget* Propietario = nullptr);

  TEntrada* Ano = nullptr;
  TEntrada* Periodo = nullptr;
  TEntrada* Modelo = nullptr;
  TEntradaConsulta* Banco = nullptr;
  TEntrada* FechaCargo = nullptr;
  TEntrada* NIFPresentador = nullptr;
  // The key of the line under the cursor.
  TEntrada* CampoEmpresa = nullptr;
  TEntrada* Socio = nullptr;
  TEntrada* NumeroModelo = nullptr;

  // 11 reads the returns, 1 writes the request file.
  void Barra1Funcion(int Funcion) override;
  void LeerDeclaracionesNRC();
  // The data check, the tax-office codes, then the file; the full name of
  // the file written (empty when nothing was written).
  QString GenerarFichero();
  // The lines of the work table in the order of company and partner.
  QList<TLineaSolicitudNRC> LineasTabla() const;

 protected:
  void PrimeraVez() override;
  QString ClaveLinea() const override;
};
