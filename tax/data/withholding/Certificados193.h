#pragma once
// The withholding certificates of a stored Modelo 193 return: a line's
// certificate filled from the company's parameters (cash amounts, or in
// kind for modality 2), one line's certificate shown as a PDF, or every
// line's saved as "C" + line number in the temporary folder "C193" and
// joined into "Certificados193.pdf", opened on the desktop.

#include "tax/data/withholding/CertificadosRetenciones.h"

struct TParametrosActual;
struct TPerceptor193;

// Whether the certificate page the program ships is installed.
bool CertificadosDisponibles193();

// The certificate of a line of the return of Ano, dated today.
RegistroCertificadoRetenciones193 CertificadoLinea193(const TPerceptor193& Linea, int Ano, int Fecha193,
                                                      const TParametrosActual& Parametros);

// Linea 0: every line's certificate, with the progress window and its
// cancel (a cancel joins nothing); otherwise the certificate of that line
// to the PDF viewer. Only the files of the folder "C193" are ever deleted:
// its earlier files at the start, the parts once joined, everything on a
// cancel. False when nothing was shown.
bool ListarCertificados193(int Ano, int TipoDeclaracion, int Fecha193, int Linea);
