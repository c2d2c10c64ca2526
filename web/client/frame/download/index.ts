export { serverFileAddress, fileAtServerAddress } from './address';
export { fileLinkAddress, openServerFile, setFileLinkAddress, setFileOpener, openInBrowser, type FileMode, type FileOpener, type FileRequest } from './opener';
export { ServerFileLink, type ServerFileLinkProps } from './ServerFileLink';
export { useGenerateDocument, type GenerateDocument } from './useGenerateDocument';
export { saveTextFile } from './saveTextFile';
